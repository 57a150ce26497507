#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The game library needs the graphics library started; no display is used.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    return RUN_ALL_TESTS();
}
