#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No display: memory bitmaps, BMP files and samples load without one.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    // Every name the game uses is relative to its folder. Nothing here writes
    // into it: the log stays off and no loader saves anything.
    std::filesystem::current_path(POMREL_GAME_DIR);
    return RUN_ALL_TESTS();
}
