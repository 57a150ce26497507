// The rules that every hand-made menu of the front end follows (main, New
// Game, groups, settings, extras, sound test, jukebox): the cursor moves with
// up and down only, sounds on every move, repeats every 8 steps while held
// and wraps at both ends; the actions follow the held rule; the backdrop
// scrolls one pixel a step. Each menu builds its own step and frame from
// these pieces.
#pragma once

#include "platform/held_flag.h"

#include <cstdint>
#include <functional>

inline constexpr int kMenuRowHeight = 12;

class MenuCursor {
public:
    explicit MenuCursor(int rowCount) : rowCount_(rowCount) {}

    // Down is tested before up, so with both held the cursor goes down.
    void step();
    int row() const { return row_; }

private:
    int rowCount_;
    int row_ = 0;
    int repeatCounter_ = 0;
};

// Where a menu's rows and cursor go.
struct MenuRowsLayout {
    int rowX;
    int firstRowY;
    int cursorX;
    // "$r" in most menus; the sound test and the jukebox point with "$E".
    const char* cursorGlyph = "$r";
};

class HandMadeMenu {
public:
    // Opens with the held flag set when anyButton reports something.
    HandMadeMenu(int rowCount, MenuRowsLayout layout);

    // The step's confirm and back presses under the held rule.
    ActionPresses readActions() { return readActionPresses(held); }
    // The cursor keys, then the backdrop's scroll: the end of every step.
    void stepCursorAndScroll();

    int row() const { return cursor.row(); }
    void drawRow(int row, const char* text) const;
    void drawCursor() const;

    HeldFlag held;
    MenuCursor cursor;
    MenuRowsLayout layout;
};

// The loop of the menus that stay open after a confirm (settings, extras,
// sound test, jukebox). A confirm press sets the held flag, so it acts once,
// and goes to `confirm` with the cursor's row, which tells whether to leave;
// the back action leaves without a sound. `draw` fills each frame.
void runStayingMenu(HandMadeMenu& menu, const std::function<bool(int row)>& confirm, const std::function<void()>& draw);
