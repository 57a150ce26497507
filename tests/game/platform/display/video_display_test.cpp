/*
 * Tests the video layer on a real display, covering each of eight builds, switching between full
 * screen and window, page flipping, fallbacks when modes are refused, the 8-bit colour table, and
 * the timer. The fixture opens and enables a log file, installs a RefusingPlatform as the
 * platform, and reads the log back in pieces, so each step can be checked by the lines it wrote.
 * RefusingPlatform passes every mode request to the library unless its `refuse` function rejects
 * it, which lets a test force a fallback at a chosen moment. `start` must run before the video
 * calls, and TearDown shuts video down only if `start` succeeded.
 */
#include "data/settings.h"
#include "platform/allegro_platform.h"
#include "platform/build_config.h"
#include "platform/log.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "support/game/game_state_test.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Build names follow the pattern size, method, depth: a leading 'H' gives 640x480 and anything
// else gives 320x240, a second letter 'P' gives page flipping and anything else double buffering,
// and the rest is parsed as the colour depth. For example, "HP16" gives 640x480, PageFlip and 16,
// and "LD8" gives 320x240, DoubleBuffer and 8.
BuildConfig buildNamed(const std::string& c)
{
    BuildConfig b;
    b.width = c[0] == 'H' ? 640 : 320;
    b.height = c[0] == 'H' ? 480 : 240;
    b.method = c[1] == 'P' ? RenderMethod::PageFlip : RenderMethod::DoubleBuffer;
    b.colorDepth = std::stoi(c.substr(2));
    return b;
}

// The game's own platform on the display, with the modes that `refuse`
// names failing as the library's would.
class RefusingPlatform : public AllegroPlatform {
public:
    int setGfxMode(int card, int w, int h, int virtualW, int virtualH) override
    {
        // A refused mode returns -1 without reaching the library, the same as a mode the library
        // itself could not set.
        if (refuse && refuse(card, virtualH))
            return -1;
        return AllegroPlatform::setGfxMode(card, w, h, virtualW, virtualH);
    }
    // Null refuses nothing, so a test that never sets it gets the library's own behaviour.
    bool (*refuse)(int card, int virtualH) = nullptr;
};

class VideoDisplayTest : public GameStateTest<ScratchFolder> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The log has to be open and enabled before `start`, or the lines written by initVideo
        // would not reach the file that newLogLines reads.
        logger.openLog("pomrel.log");
        logger.setLogEnabled(true);
        setPlatform(&display);
    }
    void TearDown() override
    {
        // Tests that shut video down themselves reset `started`, so shutdownVideo runs at most
        // once per test.
        if (started)
            shutdownVideo();
        // `display` is a member of the fixture, so the global platform pointer is cleared before
        // the fixture goes away.
        setPlatform(nullptr);
        logger.setLogEnabled(false);
        ScratchFolder::TearDown();
    }

    bool start(const char* build)
    {
        // The build and the screen size are set before initVideo, which reads them. Every start
        // opens a window, which the first check after `start` confirms.
        buildConfig = buildNamed(build);
        screenWidth = buildConfig.width;
        screenHeight = buildConfig.height;
        started = initVideo(screenWidth, screenHeight, true);
        return started;
    }

    // The log lines written since the last call.
    std::vector<std::string> newLogLines()
    {
        // Each line is expected to end with "\r\n". `consumed` moves to the end of the text, so
        // the next call returns only the lines written later. For example, "a\r\nb\r\n" read from
        // offset 0 gives {"a", "b"} and sets `consumed` to 6.
        const std::string text = readFile("pomrel.log");
        std::vector<std::string> lines;
        for (std::size_t at = consumed; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        consumed = text.size();
        return lines;
    }

    // These are the log lines of one colour table build: a header, one "Pos" line for each of the
    // 256 entries, and a closing line, which makes 258 lines. When no bitmap was found, the load
    // failure line comes first.
    static std::vector<std::string> colorTableLines(bool withoutBitmap)
    {
        std::vector<std::string> lines;
        if (withoutBitmap)
            lines.push_back("Unable to load POMREL.BMP");
        lines.push_back("Creating colortable ...");
        for (int n = 0; n < 256; ++n)
            lines.push_back("Pos: " + std::to_string(n));
        lines.push_back("... Done");
        return lines;
    }

    // A mode of the build's output size with every frame buffer in place.
    static void expectModeAndBuffers(bool windowed)
    {
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(SCREEN_W, screenWidth);
        EXPECT_EQ(SCREEN_H, screenHeight);
        EXPECT_EQ(gfx_driver->windowed != 0, windowed);
        ASSERT_NE(virtualScreen, nullptr);
        // The game draws into a 320x240 buffer in every build; only the output bitmap follows the
        // build's size.
        EXPECT_EQ(virtualScreen->w, 320);
        EXPECT_EQ(virtualScreen->h, 240);
        EXPECT_EQ(bitmap_color_depth(virtualScreen), buildConfig.colorDepth);
        BITMAP* output = outputBitmap();
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->w, screenWidth);
        EXPECT_EQ(output->h, screenHeight);
        // `activePage` is the page the next presented frame goes to, and it starts at `page2`.
        if (buildConfig.pageFlip()) {
            EXPECT_EQ(activePage, page2);
            EXPECT_TRUE(is_video_bitmap(page1) && is_video_bitmap(page2)) << "two video pages";
        } else {
            EXPECT_TRUE(is_memory_bitmap(vScreen));
        }
        if (buildConfig.eightBit()) {
            // 8-bit builds draw translucency through the library's global `color_map`, which must
            // point at the game's table.
            EXPECT_EQ(color_map, &translucencyTable);
        }
    }

    bool started = false;
    RefusingPlatform display;
    std::size_t consumed = 0;
};

class EachBuild : public VideoDisplayTest, public ::testing::WithParamInterface<const char*> {};

// This refuses only the two full-screen cards, so a windowed request with the same size still
// succeeds.
bool refuseFullScreen(int card, int) { return card == GFX_AUTODETECT_FULLSCREEN || card == GFX_XWINDOWS_FULLSCREEN; }

// Any request that reserves a virtual height, which is how room for video pages is asked for,
// fails; plain modes go through.
bool refuseVirtualScreen(int, int virtualH) { return virtualH > 0; }

bool refuseEverything(int, int) { return true; }

} // namespace

TEST_P(EachBuild, SwitchesToFullScreenAndBackWithNewBuffersAndPaletteEachTime)
{
    ASSERT_TRUE(start(GetParam()));
    const bool eightBit = buildConfig.eightBit();
    expectModeAndBuffers(true);
    // 8-bit builds have their palette and table from the start, settings or not.
    EXPECT_EQ(newLogLines(), eightBit ? colorTableLines(true) : std::vector<std::string>{});
    if (eightBit) {
        EXPECT_EQ(std::memcmp(gamePalette, default_palette, sizeof(PALETTE)), 0);
    }

    // From here on the palette comes from the game's bitmap.
    PALETTE filePalette;
    for (int i = 0; i < 256; ++i)
        filePalette[i] = RGB{static_cast<unsigned char>(i / 4), static_cast<unsigned char>(63 - i / 4),
                             static_cast<unsigned char>(i % 64), 0};
    std::filesystem::create_directories("bitmap/General");
    // The 4x4 bitmap only carries the palette into the file.
    BITMAP* source = create_bitmap_ex(8, 4, 4);
    clear_bitmap(source);
    ASSERT_EQ(save_bmp("bitmap/General/pomrel.bmp", source, filePalette), 0);
    destroy_bitmap(source);

    // Each switch rebuilds the buffers and reloads the palette, which now comes from the file, so
    // the log has no load failure line.
    for (bool full : {true, false}) {
        fullScreen = full;
        applyScreenMode();
        EXPECT_EQ(fullScreen, full);
        expectModeAndBuffers(!full);
        EXPECT_EQ(newLogLines(), eightBit ? colorTableLines(false) : std::vector<std::string>{});
        if (eightBit) {
            for (int i : {0, 100, 255}) {
                EXPECT_EQ(gamePalette[i].r, filePalette[i].r);
                EXPECT_EQ(gamePalette[i].g, filePalette[i].g);
                EXPECT_EQ(gamePalette[i].b, filePalette[i].b);
            }
        }
    }

    // With an indent of 2, every shutdown line starts with two spaces.
    logger.setIndent(2);
    shutdownVideo();
    started = false;
    std::vector<std::string> expected;
    // Page-flip builds free their pages, and double-buffer builds free both memory bitmaps; the
    // library teardown lines follow in a fixed order.
    if (buildConfig.pageFlip())
        expected = {"  Destroying Pages"};
    else
        expected = {"  Destroying virtualscreen", "  Destroying vscreen"};
    for (const char* line : {"  Removing keyboard", "  Removing timer", "  Removing joystick",
                             "  Return to GFX_TEXT mode", "  allegro_exit();"})
        expected.push_back(line);
    EXPECT_EQ(newLogLines(), expected);
    EXPECT_EQ(virtualScreen, nullptr);
    EXPECT_EQ(outputBitmap(), nullptr);
}

// The eight builds are the two sizes times the two methods times 8 and 16 bits. The lambda names
// each instance after its build string, such as "HP16".
INSTANTIATE_TEST_SUITE_P(EightBuilds, EachBuild,
                         ::testing::Values("LD8", "LP8", "HD8", "HP8", "LD16", "LP16", "HD16", "HP16"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(VideoDisplayTest, VideoPagesAreShownInTurnStartingWithPageTwo)
{
    ASSERT_TRUE(start("HP16"));
    BITMAP* const first = page2;
    BITMAP* const second = page1;
    // Frame 1 (red 60) lands on `page2` and `activePage` becomes `page1`, frame 2 (120) lands on
    // `page1`, and frame 3 (180) lands on `page2` again.
    for (int frame = 1; frame <= 3; ++frame) {
        clear_to_color(virtualScreen, makecol(frame * 60, 0, 0));
        presentFrame();
        EXPECT_EQ(getpixel(frame % 2 ? first : second, 5, 5), makecol(frame * 60, 0, 0)) << "frame " << frame;
        EXPECT_EQ(activePage, frame % 2 ? second : first);
    }
}

TEST_F(VideoDisplayTest, WithoutASecondVideoPageTwoMemoryPagesAreBlittedInTheSameOrder)
{
    // With no video pages available, the page-flip build falls back to memory pages and blits each
    // frame to the screen.
    display.refuse = refuseVirtualScreen;
    ASSERT_TRUE(start("LP16"));
    ASSERT_NE(page1, nullptr);
    ASSERT_NE(page2, nullptr);
    EXPECT_FALSE(is_video_bitmap(page1) || is_video_bitmap(page2));
    BITMAP* const first = page2;
    for (int frame = 1; frame <= 3; ++frame) {
        const int color = makecol(0, frame * 60, 0);
        clear_to_color(virtualScreen, color);
        presentFrame();
        EXPECT_EQ(getpixel(screen, 5, 5), color) << "frame " << frame << " is on the screen";
        // `page2` holds the frame's colour only on odd frames, because the pages alternate
        // starting from it.
        EXPECT_EQ(getpixel(first, 5, 5) == color, frame % 2 == 1);
    }
}

TEST_F(VideoDisplayTest, RefusedFullScreenFallsBackToAWindowOfTheSameSize)
{
    ASSERT_TRUE(start("HD8"));
    // The lines from start-up are discarded so that only the switch's lines are checked.
    newLogLines();
    // The refusal is installed after start, so only the switch to full screen fails.
    display.refuse = refuseFullScreen;
    fullScreen = true;
    applyScreenMode();
    EXPECT_FALSE(fullScreen);
    expectModeAndBuffers(true);
    const auto lines = newLogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Unable to set full screen mode, using a window");
    // After falling back to a window, the palette and table are still rebuilt, so the log ends
    // with the table's closing line.
    EXPECT_EQ(lines.back(), "... Done") << "the palette is still set";
}

// Start-up builds the table as the window opens; the settings file's mode
// asks for the same palette again and gets the table already made. A palette
// that is not the same still gets its own table.
TEST_F(VideoDisplayTest, EightBitStartUpWithSettingsBuildsTheColourTableOnce)
{
    // The game's bitmap is written with the library running, then the
    // game starts as it would with both files in place.
    ASSERT_TRUE(start("LD8"));
    std::filesystem::create_directories("bitmap/General");
    BITMAP* source = create_bitmap_ex(8, 4, 4);
    clear_bitmap(source);
    PALETTE filePalette;
    for (int i = 0; i < 256; ++i)
        filePalette[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>(i / 4),
                             static_cast<unsigned char>(63 - i / 4), 0};
    ASSERT_EQ(save_bmp("bitmap/General/pomrel.bmp", source, filePalette), 0);
    destroy_bitmap(source);
    std::ofstream("SETTINGS.DAT", std::ios::binary) << std::string(24, '\0');
    // Video is shut down and started again, so the second start finds both the bitmap and the
    // settings file in place, as a real game start would.
    shutdownVideo();
    started = false;
    newLogLines();

    ASSERT_TRUE(start("LD8"));
    loadSettingsFile();
    std::vector<std::string> lines = newLogLines();
    // Across start-up and loading the settings, the table is built exactly once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Creating colortable ..."), 1);
    EXPECT_EQ(color_map, &translucencyTable);
    static COLOR_MAP expected;
    // The game's table must match one the library builds from the file palette with a weight of
    // 128 for each channel.
    create_trans_table(&expected, filePalette, 128, 128, 128, nullptr);
    EXPECT_EQ(std::memcmp(expected.data, translucencyTable.data, sizeof expected.data), 0);

    // A mode asked for again from the settings screen builds it again.
    applyScreenMode();
    lines = newLogLines();
    // An explicit mode change is not skipped, so the new lines hold exactly one build.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Creating colortable ..."), 1);
}

TEST_F(VideoDisplayTest, NoModeAtAllEndsTheGameAsAFailedGraphicsStart)
{
    ASSERT_TRUE(start("LD16"));
    // The refusal is installed after start, so both the full-screen request and its window
    // fallback fail. The process exits with code 1, and the message is checked on its error
    // output.
    display.refuse = refuseEverything;
    fullScreen = true;
    EXPECT_EXIT(applyScreenMode(), ::testing::ExitedWithCode(1), "Error: Unable to initialize Allegro!");
}

TEST_F(VideoDisplayTest, AFailedModeAtStartLeavesNoBuffersAndInstallsNothing)
{
    // The refusal is in place before start, so the very first mode fails. No buffers are left
    // behind, no keyboard driver is installed, and the log holds a single line.
    display.refuse = refuseEverything;
    EXPECT_FALSE(start("HP8"));
    EXPECT_EQ(virtualScreen, nullptr);
    EXPECT_EQ(outputBitmap(), nullptr);
    EXPECT_FALSE(keyboard_driver);
    EXPECT_EQ(reportGraphicsStartFailure(), 1);
    EXPECT_EQ(newLogLines(), std::vector<std::string>{"Unable to initialize Allegro"});
}

TEST_F(VideoDisplayTest, TheGameTimerTicksOnTheLibraryInterrupt)
{
    ASSERT_TRUE(start("LD16"));
    tickCounter = 0;
    startTimer(60);
    // The loop polls every 5 ms and gives up after 10 seconds, so a timer that never ticks fails
    // the check instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tickCounter < 3 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(tickCounter, 3);
    stopTimer();
    // stopTimer also resets the counter to zero.
    EXPECT_EQ(tickCounter, 0);
}
