// What every loop of play does around the step, the game's loop and headless
// play alike: the intents read from the input, the sequences shown before
// the step (the exit question, a playback's new speed, the pause), the step
// with the game's random numbers, and, once the step's tick is taken, what
// its outcome asks for: sounds, statistics, fades, the demo name entry and
// the clear of a stage, with the next stage loaded.
#pragma once

#include "play/play_intents.h"
#include "play/play_state.h"
#include "play/step_outcome.h"

// From the step's input snapshot (platform/input_state.h).
PlayIntents readPlayIntents();
// Before the step, on its tick: fills in the answer to the exit question.
void showBeforeStep(const PlayState& s, PlayIntents& intents);
// The step, drawing from the game's random numbers.
PlayOutcome runPlayStep(PlayState& s, const PlayIntents& intents);
// After the step's tick; what the loop does next.
StepResult actOnOutcome(PlayState& s, const PlayOutcome& outcome);
// The three in a row, where no timer gives ticks (headless play, tools).
StepResult playUntimedTurn(PlayState& s, PlayIntents intents);
