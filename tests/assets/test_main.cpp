#include "play/stage_enemies.h"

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
    const int result = RUN_ALL_TESTS();
    // The last map a test loaded goes as at the game's shutdown, so that the
    // leak check sees only what was really lost.
    freeStage();
    return result;
}
