#include "screens/ending_scene.h"

namespace {

constexpr int kStillSteps = 240;
constexpr int kClosingLineSteps = 360;
constexpr float kDriftSpeed = 0.15f;
constexpr float kCliffSpeed = 0.3f;
constexpr float kCreditsSpeed = 0.15f;
constexpr float kDarkeningSpeed = 0.2f;
constexpr float kFullDark = 255.0f;
// The sun drifts until its left edge is this close to the screen's.
constexpr float kSunDriftEndX = -10.0f;
constexpr float kWaveStartX = -98.0f;
constexpr float kCreditsStartY = 240.0f;
// Halfway up the screen the picture behind the credits starts to darken.
constexpr float kDarkeningStartY = 120.0f;
// The credits picture has left the top once its last line has.
constexpr float kCreditsGoneY = -224.0f;

void driftSunAndWave(EndingScene& scene)
{
    scene.sunX += kDriftSpeed;
    scene.waveX += kDriftSpeed;
}

void advancePhase(EndingScene& scene)
{
    switch (scene.phase) {
    case ENDING_STILL:
        if (++scene.stepCounter >= kStillSteps) {
            scene.stepCounter = 0;
            scene.phase = ENDING_SUN_DRIFT;
        }
        break;
    case ENDING_SUN_DRIFT:
        driftSunAndWave(scene);
        if (scene.sunX >= kSunDriftEndX) {
            scene.phase = ENDING_CLIFF_SLIDE;
            scene.creditsMoving = true;
        }
        break;
    case ENDING_CLIFF_SLIDE:
        driftSunAndWave(scene);
        scene.cliffX -= kCliffSpeed;
        if (!(scene.cliffX > scene.cliffRestX)) {
            scene.cliffX = scene.cliffRestX;
            scene.phase = ENDING_IDLE;
        }
        break;
    case ENDING_DARKENING:
        scene.overlayAlpha += kDarkeningSpeed;
        if (scene.overlayAlpha > kFullDark) {
            scene.overlayAlpha = kFullDark;
            scene.phase = ENDING_IDLE;
        }
        break;
    case ENDING_CLOSING_LINE:
        if (++scene.stepCounter >= kClosingLineSteps)
            scene.done = true;
        break;
    default:
        break;
    }
}

// The credits drive the later phases, whatever phase is running: a cliff
// still sliding when the darkening starts stops where it is.
void rollCredits(EndingScene& scene)
{
    scene.creditsY -= kCreditsSpeed;
    if (scene.creditsY <= kDarkeningStartY && scene.overlay == OVERLAY_NONE) {
        scene.overlay = OVERLAY_DARKENING;
        scene.phase = ENDING_DARKENING;
    } else if (scene.creditsY < kCreditsGoneY) {
        scene.overlay = OVERLAY_CLOSING_LINE;
        scene.phase = ENDING_CLOSING_LINE;
    }
}

} // namespace

EndingScene startEndingScene(const EndingPictureSizes& sizes)
{
    EndingScene scene;
    scene.sunX = float(-sizes.sunWidth);
    scene.sunY = float(kEndingHorizonY - sizes.sunHeight);
    scene.waveX = kWaveStartX;
    scene.cliffX = 320.0f;
    scene.cliffY = float(240 - sizes.cliffHeight);
    scene.cliffRestX = float(320 - sizes.cliffWidth);
    scene.creditsY = kCreditsStartY;
    return scene;
}

void stepEndingScene(EndingScene& scene, bool escPressed)
{
    advancePhase(scene);
    if (escPressed)
        scene.done = true;
    if (scene.creditsMoving)
        rollCredits(scene);
}
