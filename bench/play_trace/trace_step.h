// What the play trace needs of the game, kept apart so that the trace itself
// reads the same on every version of the step it compares: the attempt's
// start, one step with the player's input, and the state and picture that
// the step leaves.
#pragma once

#include <cstdint>
#include <string>

// The player's input for one step. `steering` is what a played-back record
// holds for the step; the keys are what is held down.
struct TraceInput {
    uint8_t steering = 0;
    bool left = false, right = false, up = false, down = false;
    bool confirm = false, back = false, notes = false, pause = false;
};

// The random numbers of play, as from a fresh seed.
void seedTrace(uint32_t seed);
// Starts an attempt as the headless play does; `steerByKeys` makes the arrows
// steer instead of the record, as in a training attempt played live.
bool startTraceAttempt(const std::string& mapFile, bool steerByKeys);
// One step; true when the attempt has ended.
bool stepTraceAttempt(const TraceInput& input);
// Everything the step keeps from one step to the next, as text.
std::string traceState();
// The world, the counters and the overlay drawn into the 320 x 240 screen.
void drawTraceFrame();
