// The small state machine of a running stage: intro, play, dying and game
// over, with the "1UP!" popup and the hurry flag. Each logic step steps it
// once; drawing it is separate (play/overlay_drawing.h).
#pragma once

#include <cstdint>

inline constexpr int32_t STATE_PLAY = 0, STATE_DYING = 1, STATE_INTRO = 2, STATE_GAME_OVER = 3;

// Steps each timed state lasts.
inline constexpr int32_t kIntroSteps = 120;
inline constexpr int32_t kDyingSteps = 100;
inline constexpr int32_t kGameOverSteps = 200;
inline constexpr int32_t kPopupSteps = 45;

// Starts in play, with nothing running.
struct GameState {
    int32_t state = STATE_PLAY;
    // Steps spent in the state.
    int32_t counter = 0;
    // The last ten seconds of the clock are running; the play loop sets and
    // clears it.
    bool hurry = false;
    bool popupOn = false;
    int32_t popupSteps = 0;
    // World pixels; the popup rises half a pixel a step.
    int32_t popupX = 0;
    float popupY = 0;
};

// Enters a state with its step count at 0.
void setGameState(GameState& gs, int32_t state);
// Clears the step count, the hurry flag and the popup; the state stays.
void resetGameState(GameState& gs);
// Shows "1UP!" where the object is, from the start again if it is showing.
void startOneUpPopup(GameState& gs, float x, float y);

struct PlayState;
// One logic step of the state of play's machine: counts the timed states
// and acts when they run out (see game_state_step.cpp), then moves the popup.
void stepGameState(PlayState& s);
