// The loop in which a started stage is played: a game from the main menu
// (stage after stage until game over, exit or the end of the set), a
// training attempt, a demo recording or a demo playback.
#pragma once

// What runGame returns.
inline constexpr int kPlayEnded = 0;
// Training asks to record a demo; the caller starts the stage again in
// record mode. Timer and stage song are left as they are.
inline constexpr int kRecordRequested = 1;

// Plays the stage that startStage has started; without one it returns
// kPlayEnded at once. Each pass runs one logic step per pending tick, then
// draws one frame.
int runGame();
