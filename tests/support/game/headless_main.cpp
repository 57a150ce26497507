// The main of the game's unit tests: the graphics library runs without a
// display, which is enough for memory bitmaps, drawing, palettes and BMP files.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
#ifdef POMREL_TEST_COLOR_DEPTH
    set_color_depth(POMREL_TEST_COLOR_DEPTH);
#endif
    return RUN_ALL_TESTS();
}
