// Play's share of resetting the game to the state of a fresh process.
#pragma once

// The ball, the enemies, the particles, the stage's state machine, the
// counters and modes of the running game, the input record, the demo being
// played back and the headless attempt go back to their start values.
void resetPlayState();
