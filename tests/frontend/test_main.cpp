#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No display: memory bitmaps, drawing and BMP files work without one.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    return RUN_ALL_TESTS();
}
