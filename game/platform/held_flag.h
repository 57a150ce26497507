// Telling a new press from a held button. Input is read as state, so every
// screen keeps a held flag: a button that is down when the screen opens (or
// held on from the previous screen) counts only after it has been up for a
// step, and holding a button never repeats its action.
#pragma once

class HeldFlag {
public:
    explicit HeldFlag(bool held) : held_(held) {}

    // How screens open: held only when anyButton reports something after a
    // first poll of the input.
    static HeldFlag atScreenStart();

    bool held() const { return held_; }
    // After acting on a press, so the same press does not act again.
    void set() { held_ = true; }
    // Once per logic step, with whether anything the screen listens to is down.
    void update(bool anythingDown)
    {
        if (!anythingDown)
            held_ = false;
    }
    // A button that is down counts only while the flag is clear.
    bool counts(bool down) const { return down && !held_; }

private:
    bool held_;
};

// The two actions a screen responds to in one step.
struct ActionPresses {
    bool confirm = false;
    bool back = false;
};

// The usual reading of the actions in a screen's logic step: confirm counts
// when down and not held; back when down, confirm up and not held; the flag
// is cleared when none of the three actions is down. The caller sets the flag
// when it acts and stays on the screen.
ActionPresses readActionPresses(HeldFlag& held);

// For screens that end on any button: true once a button (any key of the
// three actions or any joystick button) is newly pressed.
bool anyButtonPressed(HeldFlag& held);
