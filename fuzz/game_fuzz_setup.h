// What the targets that run the game's own code need once: the graphics
// library without a display, the headless platform, and a scratch
// folder as the working directory (a copy of the game folder named in
// POMREL_GAME_DIR when there is one), so inputs can be written as files.
// The folder is removed when the target ends.
#pragma once

#include "support/platform/headless_platform.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

inline HeadlessPlatform& startGameWithoutDisplay()
{
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        std::abort();
    // Scripted input and ticks, no sound, message screens answered at once.
    static HeadlessPlatform headless;
    headless.frameLimit = std::numeric_limits<int>::max();
    headless.sounds.recording = false;
    namespace fs = std::filesystem;
    static const fs::path scratch = fs::temp_directory_path() / ("pomrel_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    // Registered before anything the target frees at exit, so it runs last.
    std::atexit([] {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(scratch, ignored);
    });
    if (const char* game = std::getenv("POMREL_GAME_DIR"); game && fs::is_directory(game))
        fs::copy(game, scratch, fs::copy_options::recursive);
    fs::create_directories(scratch / "DATA");
    fs::current_path(scratch);
    return headless;
}

// The input as a file of the scratch folder.
inline void writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}
