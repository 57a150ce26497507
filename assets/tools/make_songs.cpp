// Build step: turns the songs written as text into Impulse Tracker modules.
//   pomrel_mksongs <game folder> <song.txt>...
// Each song X.txt becomes MUSIC/X.IT (the game finds its files whatever
// their letter case).
#include "output_folder.h"
#include "song_text.h"
#include "text_source.h"

#include "common/encoding.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

std::string outputName(const std::string& sourcePath)
{
    std::string stem = std::filesystem::path(sourcePath).stem().string();
    for (char& c : stem)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return stem + ".IT";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: pomrel_mksongs <game folder> <song.txt>...\n";
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            assets::SourceLines source(argv[i]);
            assets::ItModule module = assets::readSong(source);
            auto bytes = assets::encodeIt(module);
            std::string path = assets::prepareOutput(argv[1], "MUSIC/" + outputName(argv[i]));
            if (!pomrel::writeFileBytes(path, bytes))
                throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        std::cerr << "pomrel_mksongs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
