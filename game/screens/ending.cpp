#include "screens/ending.h"

#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input_state.h"
#include "platform/video.h"
#include "screens/ending_frame.h"
#include "screens/ending_resources.h"
#include "screens/ending_scene.h"
#include "screens/fades.h"

#include <allegro.h>

void playEnding()
{
    EndingResources resources(virtualScreen);
    resources.song.playSong();
    EndingScene scene = startEndingScene(resources.sizes());

    // Only ESC itself ends the scene, not the back button. An ESC still down
    // from the screen before (the extra-stage notice ends on any button)
    // must be let go first, or the scene would close before it is seen.
    HeldFlag escHeld = HeldFlag::atScreenStart();
    runFrameLoop(
        [&] {
            const bool escDown = currentInput.keys[KEY_ESC];
            const bool escPressed = escHeld.counts(escDown);
            escHeld.update(escDown);
            stepEndingScene(scene, escPressed);
            resources.wave.stepAnim();
            return scene.done;
        },
        [&] { drawEndingFrame(scene, resources, virtualScreen); });

    fadeOut();
}
