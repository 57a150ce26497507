// Starts the graphics library without a display at 16 bits and works in a
// scratch copy of the game folder's pictures and data, so that generated
// stages can be written beside the installed ones.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    set_color_depth(16);
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/pomrel_indexed_play_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path scratch = pattern;
    for (const char* folder : {"DATA", "BITMAP"})
        fs::copy(fs::path(POMREL_GAME_DIR) / folder, scratch / folder, fs::copy_options::recursive);
    fs::current_path(scratch);
    const int result = RUN_ALL_TESTS();
    fs::current_path("/");
    fs::remove_all(scratch);
    return result;
}
