// Build step: compiles the map layouts into map files with the common map
// writer, naming tiles through the tilesets' data sources.
//   pomrel_mkmaps <game folder> <tileset source folder> <map.txt>...
// Each layout X.txt becomes DATA/X.MAP.
#include "maps/map_layout.h"
#include "output_folder.h"
#include "text_source.h"

#include "common/datafile_conversion.h"
#include "common/encoding.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: pomrel_mkmaps <game folder> <tileset source folder> <map.txt>...\n";
        return 2;
    }
    try {
        std::map<std::string, pomrel::TilesetFile> tilesets;
        // Each tileset is parsed at most once. Later maps that name the same tileset get a copy of
        // the cached result.
        auto readTileset = [&](const std::string& name) {
            auto it = tilesets.find(name);
            if (it != tilesets.end())
                return it->second;
            // A tileset named X is read from X.txt in the tileset source folder and converted from
            // its data-source text before it is parsed. A missing file or any status other than ok
            // stops the run.
            std::string path = (std::filesystem::path(argv[2]) / (name + ".txt")).string();
            auto text = pomrel::readFileBytes(path);
            if (!text)
                throw std::runtime_error("no tileset source " + path);
            auto parsed = pomrel::parseTilesetFile(pomrel::convertDataSource(*text).bytes);
            if (parsed.status != pomrel::ParseStatus::ok)
                throw std::runtime_error("tileset source " + path + " does not read as a tileset");
            return tilesets[name] = parsed.tileset;
        };
        for (int i = 3; i < argc; ++i) {
            assets::SourceLines source(argv[i]);
            // The layout's own folder lets its legend lines find shared key files placed next to
            // it.
            std::string folder = std::filesystem::path(argv[i]).parent_path().string();
            assets::CompiledMap compiled = assets::readMapLayout(source, folder, readTileset);
            std::string stem = std::filesystem::path(argv[i]).stem().string();
            // The stem is turned to upper case, so beach.txt is written as DATA/BEACH.MAP.
            for (char& c : stem)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            std::string path = assets::prepareOutput(argv[1], "DATA/" + stem + ".MAP");
            if (!pomrel::writeFileBytes(path, pomrel::writeMapFile(compiled.map)))
                throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        // Any error, a source mistake included, stops the whole run with status 1. Maps written
        // before it stay on disk.
        std::cerr << "pomrel_mkmaps: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
