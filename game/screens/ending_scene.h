// The ending's timeline, kept apart from its pictures so that it can be
// stepped and inspected on its own: the sun and the wave drift right, the
// cliff slides in, the credits roll up, the picture darkens and the closing
// line stays a while. Positions are in pixels of the 320x240 screen.
#pragma once

// The horizon: the water starts here, and the sun and the wave rest on it.
inline constexpr int kEndingHorizonY = 176;

// Phase 5 exists in the numbering but nothing ever enters it.
enum EndingPhase {
    ENDING_STILL = 0,
    ENDING_SUN_DRIFT = 1,
    ENDING_CLIFF_SLIDE = 2,
    ENDING_DARKENING = 3,
    ENDING_CLOSING_LINE = 4,
    ENDING_IDLE = 6,
};

enum EndingOverlay { OVERLAY_NONE = 0, OVERLAY_DARKENING = 1, OVERLAY_CLOSING_LINE = 2 };

// Sizes of the pictures that the movements depend on; 0 for a picture that
// did not load, which then simply has nothing to wait for.
struct EndingPictureSizes {
    int sunWidth = 0, sunHeight = 0;
    int cliffWidth = 0, cliffHeight = 0;
};

struct EndingScene {
    int phase = ENDING_STILL;
    int stepCounter = 0;
    float sunX = 0, sunY = 0;
    float waveX = 0;
    float cliffX = 0, cliffY = 0;
    // Where the cliff comes to rest: its right edge on the screen's.
    float cliffRestX = 0;
    float creditsY = 0;
    bool creditsMoving = false;
    int overlay = OVERLAY_NONE;
    float overlayAlpha = 0;
    bool done = false;
};

// The scene as it opens: the sun just off the left edge on the horizon, the
// wave behind it, the cliff just off the right edge, the credits just below
// the screen.
EndingScene startEndingScene(const EndingPictureSizes& sizes);

// One logic step; `escPressed` ends the scene in any phase.
void stepEndingScene(EndingScene& scene, bool escPressed);
