#include "captured_output.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

std::filesystem::path capturedOutputFile;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // Allegro reads its configuration from the folder in $ALLEGRO: there the
    // ALSA output goes to a raw file (unsigned 16-bit stereo) that the tests read.
    char pattern[] = "/tmp/pomrel_sound_mixer_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::filesystem::path dir = pattern;
    capturedOutputFile = dir / "out.raw";
    std::ofstream(dir / "allegro.cfg") << "[sound]\nalsa_device = file:'" << capturedOutputFile.string() << "',raw\n";
    setenv("ALLEGRO", dir.c_str(), 1);
    std::filesystem::current_path(dir);

    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) {
        std::fputs("Allegro did not start: these tests need a display (run them under tests/support/with_xvfb.sh)\n",
                   stderr);
        return 1;
    }
    int result = RUN_ALL_TESTS();
    allegro_exit();
    std::filesystem::remove_all(dir);
    return result;
}
