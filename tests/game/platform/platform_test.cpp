// What the game asks of the machine goes to the platform in use: the
// library's own on a real run, a headless one in tests.
#include "platform/allegro_platform.h"
#include "platform/input_state.h"
#include "platform/sound_library.h"
#include "platform/ticks.h"
#include "platform/video.h"
#include "support/platform/headless_platform.h"

#include <allegro.h>
#include <gtest/gtest.h>

TEST(Platform, TheClockSoundAndInputOfTheGameAreThoseOfThePlatformInUse)
{
    HeadlessPlatform headless;
    headless.now = 123456;
    headless.step({{KEY_LEFT}});
    EXPECT_EQ(GetTickCount(), 123456u);
    EXPECT_EQ(&soundLibrary(), &headless.sounds);
    pollInput();
    EXPECT_TRUE(currentInput.keys[KEY_LEFT]);
    EXPECT_EQ(headless.polls, 1);
}

TEST(Platform, EachHeadlessPlatformGivesBackTheOneBeforeIt)
{
    {
        HeadlessPlatform outer;
        {
            HeadlessPlatform inner;
            EXPECT_EQ(&platform(), &inner);
        }
        EXPECT_EQ(&platform(), &outer);
    }
    EXPECT_NE(dynamic_cast<AllegroPlatform*>(&platform()), nullptr);
}

// Without a keyboard driver the library's key array can still be written,
// and with no joystick installed none is reported, whatever the snapshot
// held before.
TEST(Platform, TheLibraryPlatformReadsItsKeyArrayAndNoJoystick)
{
    AllegroPlatform library;
    InputSnapshot s;
    s.joystickPresent = s.stickLeft = s.stickDown = true;
    s.joyButtons[3] = true;
    s.keys[KEY_ESC] = true;
    key[KEY_LEFT] = 1;
    key[KEY_ENTER] = 1;
    library.readInput(s);
    key[KEY_LEFT] = 0;
    key[KEY_ENTER] = 0;
    EXPECT_TRUE(s.keys[KEY_LEFT]);
    EXPECT_TRUE(s.keys[KEY_ENTER]);
    EXPECT_FALSE(s.keys[KEY_ESC]);
    EXPECT_FALSE(s.joystickPresent);
    EXPECT_FALSE(s.stickLeft || s.stickDown);
    EXPECT_FALSE(s.joyButtons[3]);
}
