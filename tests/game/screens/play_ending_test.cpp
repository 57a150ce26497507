#include "ending_fixture.h"

#include "support/platform/input_script.h"

#include "common/encoding.h"
#include "screens/ending.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The fade-out after the scene: 22 steps, each with its own poll.
constexpr int kFadeSteps = 22;

class PlayEndingTest : public EndingFixture {
protected:
    // The ending's files, each picture a plain colour; the sun 40 wide, so
    // that it drifts 200 steps before the credits start.
    void writeEndingFiles()
    {
        std::filesystem::create_directories("BITMAP/GENERAL");
        std::filesystem::create_directories("DATA");
        writePicture("BITMAP/GENERAL/SUNSETWAVE.BMP", 2 * 98, 65, makecol(150, 150, 250));
        writePicture("BITMAP/GENERAL/SUN.BMP", 40, 30, makecol(250, 200, 0));
        writePicture("BITMAP/GENERAL/SKY.BMP", 320, 176, makecol(0, 0, 200));
        writePicture("BITMAP/GENERAL/CLIFF.BMP", 60, 100, makecol(100, 60, 20));
        writePicture("BITMAP/GENERAL/WATER.BMP", 320, 64, makecol(0, 100, 0));
        pomrel::ByteWriter anim;
        for (int n : {1, 2, 0, 1, 8, 8, 0, 0})
            anim.writeInt(n);
        writeFile("DATA/SUNSET.ANM", anim.bytes());
    }

    static void writePicture(const char* path, int w, int h, int colour)
    {
        BITMAP* b = create_bitmap(w, h);
        clear_to_color(b, colour);
        save_bitmap(path, b, nullptr);
        destroy_bitmap(b);
    }
};

} // namespace

TEST_F(PlayEndingTest, PlaysToItsEndWithItsOwnSong)
{
    writeEndingFiles();
    InputScript script(8);
    playEnding();

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(library.calls, (Calls{"loadSong MUSIC\\S.IT", "playSong 11", "stopSong 11", "freeSong 11"}));
    // The entry poll, 240 still, 200 of sun drift, about 3094 of credits and 360 of closing line.
    const int sceneSteps = 1 + 240 + 200 + 3094 + 360;
    EXPECT_GE(script.polls, sceneSteps - 2 + kFadeSteps);
    EXPECT_LE(script.polls, sceneSteps + 2 + kFadeSteps);
}

TEST_F(PlayEndingTest, EscHeldFromTheScreenBeforeCountsOnlyOnceLetGo)
{
    // At 8 bits the 24-bit pictures are converted on loading.
    writeEndingFiles();
    useDepth(8);
    InputScript script;
    script.steps(10, {{KEY_ESC}}); // the first is the poll on entry
    script.steps(5);
    script.step({{KEY_ESC}});
    playEnding();

    EXPECT_EQ(script.polls, 16 + kFadeSteps);
    EXPECT_EQ(library.calls.back(), "freeSong 11");
}

TEST_F(PlayEndingTest, OnlyTheEscKeyEndsIt)
{
    writeEndingFiles();
    InputScript script;
    script.step();
    // Back is the second joystick button as much as ESC, but only ESC ends the scene.
    for (int i = 0; i < 50; ++i) {
        script.step({{KEY_ENTER, KEY_F2, KEY_SPACE}, {0, 1, 2, 3}});
        script.step();
    }
    script.step({{KEY_ESC}});
    playEnding();

    EXPECT_EQ(script.polls, 102 + kFadeSteps);
    // The blue sky of the still sunset has faded out to black.
    EXPECT_EQ(getpixel(virtualScreen, 0, 0), makecol(0, 0, 0));
}

TEST_F(PlayEndingTest, RunsWithoutAnyOfItsFiles)
{
    library.failLoads = true;
    for (int depth : {16, 8}) {
        useDepth(depth);
        boxes.clear();
        library.calls.clear();
        InputScript script(3);
        script.steps(300);
        script.step({{KEY_ESC}});
        playEnding();

        EXPECT_EQ(boxes, (std::vector<std::string>{"Error|Unable to load ANIMATIONFILE: DATA\\SUNSET.ANM"}));
        EXPECT_EQ(library.calls, (Calls{"loadSong MUSIC\\S.IT", "playSong 0"}));
        EXPECT_EQ(script.polls, 301 + kFadeSteps);
    }
}
