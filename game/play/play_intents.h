// What the player asks of one logic step, as the loop reads it from the keys
// or the joystick: play itself never looks at a key.
#pragma once

struct PlayIntents {
    // Steering, and the arrows that pan the camera while confirm is held.
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool confirm = false;
    bool back = false;
    // Training's request to record a demo of the stage.
    bool record = false;
    // The beginners' notes.
    bool notes = false;
    bool pause = false;
    // A playback's speed key: steps a second, or 0 for none.
    int playbackSpeed = 0;
    // The answer to the exit question that the loop asked before the step
    // (see exitQuestionDue): "Yeah!" leaves the game.
    bool leaveGame = false;
};
