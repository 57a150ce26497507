#include "screens/pause_screen.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/video.h"
#include "screens/dim_bitmap.h"
#include "screens/screen_snapshot.h"

#include <allegro.h>

void pauseGame()
{
    currentMapView.stageSong.pauseSong();
    BITMAP* snapshot = snapshotOfVirtualScreen();
    if (snapshot)
        dimBitmap(snapshot);

    // SPACE pressed the pause, so the guard starts set: the pause ends at a
    // new press. A held action button other than SPACE clears the guard, so
    // that keeping it down ends the pause in the next step.
    bool guard = true;
    runFrameLoop(
        [&] {
            bool confirm = false, back = false, record = false;
            readButtons(confirm, back, record);
            const bool space = currentInput.keys[KEY_SPACE];
            const bool anyDown = confirm || back || record || space;
            if (!anyDown) {
                guard = false;
                return false;
            }
            if (!guard)
                return true;
            if (!space)
                guard = false;
            return false;
        },
        [&] {
            if (!virtualScreen)
                return;
            if (snapshot)
                blit(snapshot, virtualScreen, 0, 0, 0, 0, 320, 240);
            gameFont.drawTextCentred("$C PAUSE", 110, virtualScreen);
        });

    if (snapshot)
        destroy_bitmap(snapshot);
    currentMapView.stageSong.resumeSong();
}
