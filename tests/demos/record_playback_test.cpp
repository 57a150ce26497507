#include "../game/input_script.h"
#include "demo_fixture.h"

#include "screens/demo_list.h"
#include "screens/demo_name_entry.h"

#include <array>

namespace {

class RecordAndPlayBack : public DemoFolder {};

// Runs of no steering, left and right, as a recorded attempt leaves the
// record, with stray values a damaged file could hold.
std::array<uint8_t, pomrel::kDemoSteps> attemptSteering()
{
    std::array<uint8_t, pomrel::kDemoSteps> steering{};
    for (std::size_t i = 0; i < steering.size(); ++i)
        steering[i] = uint8_t(i / 11 % 3);
    steering.back() = 2;
    return steering;
}

} // namespace

// An attempt is saved through the name entry, and playing it back from the
// demo list gives the play loop the same steering for every step, the same
// stage and the same clear time.
TEST_F(RecordAndPlayBack, TheSteeringOfEveryStepComesBackForPlayback)
{
    const auto steering = attemptSteering();
    inputMode = INPUT_RECORD;
    std::copy(steering.begin(), steering.end(), pending::inputRecord);
    std::strcpy(pending::currentMapFile, "STAGE05.MAP");
    std::strcpy(currentMap.mapName, "Five");
    std::strcpy(currentMap.timeText, "01:02:03");
    {
        InputScript names;
        names.step();
        names.step({{KEY_G}});
        names.step();
        names.step({{KEY_ENTER}});
        saveDemo(pomrel::kDemoCleared);
    }

    std::fill(std::begin(pending::inputRecord), std::end(pending::inputRecord), uint8_t(0));
    pending::currentMapFile[0] = currentMap.mapName[0] = currentMap.timeText[0] = '\0';
    inputMode = INPUT_PLAY;
    {
        InputScript list;
        list.step();
        list.step({{KEY_ENTER}});
        list.step();
        list.step({{KEY_ESC}});
        demoList();
    }

    EXPECT_EQ(inputMode, INPUT_PLAYBACK);
    EXPECT_STREQ(playbackName, "G.PDM");
    EXPECT_STREQ(pending::currentMapFile, "STAGE05.MAP");
    EXPECT_STREQ(currentMap.timeText, "01:02:03");
    EXPECT_TRUE(std::equal(steering.begin(), steering.end(), pending::inputRecord));
}
