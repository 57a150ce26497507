// The whole-stage game folder of loop_fixture.h with a way through the demo
// list as a player takes it: the first demo played back, then the list left.
#pragma once

#include "support/game/loop_fixture.h"

#include "play/play_state.h"
#include "screens/demo_list.h"

class DemoListPlayback : public LoopTest {
protected:
    void playBackFirstDemo()
    {
        script.clear();
        step();
        step({KEY_ENTER});
        // Set from the end of the playback on: then ESC, after a release,
        // leaves the list that comes back.
        currentPlay.quitRequested = false;
        controls = [this](InputSnapshot& s) {
            if (currentPlay.quitRequested) {
                s = InputSnapshot{};
                s.keys[KEY_ESC] = polls % 2 == 0;
            }
        };
        demoList();
        controls = nullptr;
    }
};
