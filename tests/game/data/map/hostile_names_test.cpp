// Names read from data files (a stage set's maps, a map's tileset and
// backdrop, a tileset's pictures and animations, a demo's map) reach only
// regular files inside the game folder. Every hostile name is refused exactly
// as a missing file is: same result, same boxes, same log lines.
#include "support/file_bytes.h"
#include "support/game/map_fixture.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/stage_set_format.h"
#include "data/map.h"
#include "data/map_view.h"
#include "data/stage_set.h"
#include "data/tile_defs.h"
#include "play/demo_files.h"
#include "play/play_globals.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace pomrel;
using Bytes = std::vector<uint8_t>;

namespace {

// One sequence of one still frame.
const Bytes kAnimation = [] {
    ByteWriter out;
    for (int32_t v : {1, 1, 0, 0, 0, 0})
        out.writeInt(v);
    return out.bytes();
}();

struct Outcome {
    bool loaded = false;
    std::vector<std::string> boxes;
    std::vector<std::string> log;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << (o.loaded ? "loaded" : "refused");
    for (const std::string& box : o.boxes)
        *out << "\n  box: " << box;
    for (const std::string& line : o.log)
        *out << "\n  log: " << line;
}

// The name as the loader shows it: whole, or cut to a 40-byte field.
std::string withoutName(std::string text, const std::string& name)
{
    for (const std::string& shown : {name, name.substr(0, 39)})
        for (std::size_t at; !shown.empty() && (at = text.find(shown)) != std::string::npos;)
            text.replace(at, shown.size(), "<name>");
    return text;
}

// A loader that takes a name from a data file: the folder the name is taken
// in, the file a good name reaches, and whether the name was followed.
struct Loader {
    std::string label;
    std::string folder;
    std::string extension;
    Bytes goodFile;
    std::function<bool(const std::string& name)> load;
};

} // namespace

class HostileNames : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        outside = fs::current_path().string() + "_outside";
        fs::create_directories(outside);
        fs::create_directories("DEMOS");
        writeTileset("T.TSET", basicTileset());
        writePicture("BITMAP\\BG\\GOOD.BMP", 8, 8, makecol(0, 0, 255));
        picture = readFile("BITMAP/BG/GOOD.BMP");
    }
    void TearDown() override
    {
        fs::remove_all(outside);
        MapTest::TearDown();
    }

    Outcome run(const Loader& loader, const std::string& name)
    {
        destroyTileDefs(currentMapView, false);
        boxes.clear();
        fs::remove("pomrel.log");
        Outcome o;
        o.loaded = loader.load(name);
        for (const auto& [title, text] : boxes)
            o.boxes.push_back(withoutName(title + "|" + text, name));
        for (const std::string& line : logLines())
            o.log.push_back(withoutName(line, name));
        return o;
    }

    // Places the good file inside the loader's folder and outside the game
    // folder, and the links, FIFO and folder that the hostile names reach.
    void prepare(const Loader& loader)
    {
        const fs::path in = loader.folder.empty() ? fs::path(".") : fs::path(loader.folder);
        const std::string ext = loader.extension;
        if (fs::exists(in / ("GOOD" + ext)))
            return; // shared with a loader before
        fs::create_directories(in);
        writeFile(in / ("GOOD" + ext), loader.goodFile);
        writeFile(fs::path(outside) / ("OUT" + ext), loader.goodFile);
        fs::create_symlink(fs::path(outside) / ("OUT" + ext), in / ("LINK" + ext));
        fs::create_symlink("/dev/zero", in / ("ZERO" + ext));
        ASSERT_EQ(::mkfifo((in / ("FIFO" + ext)).c_str(), 0600), 0);
        fs::create_directories(in / ("DIR" + ext));
    }

    std::vector<std::string> hostileNames(const Loader& loader) const
    {
        const std::string ext = loader.extension;
        std::string up = "..\\";
        for (char c : loader.folder)
            if (c == '/')
                up += "..\\";
        if (!loader.folder.empty())
            up += "..\\";
        return {
            outside + "/OUT" + ext,                                     // absolute
            up + fs::path(outside).filename().string() + "\\OUT" + ext, // up and out
            "\\dev\\zero",                                              // absolute, Windows style
            "..\\..\\..\\..\\..\\..\\..\\..\\..\\dev\\zero",            // up to a device
            "..\\..\\..\\..\\..\\..\\etc\\hostname",
            "C:\\OUT" + ext, // drive letter
            "LINK" + ext,    // link out of the folder
            "ZERO" + ext,    // link to a device
            "FIFO" + ext,
            "DIR" + ext,
        };
    }

    std::string outside;
    std::string picture;
};

TEST_F(HostileNames, AreRefusedLikeAMissingFileByEveryLoader)
{
    const Bytes map = writeMapFile(basicMap());
    const Bytes tileset = writeTilesetFile(basicTileset());
    const Bytes bmp(picture.begin(), picture.end());

    auto mapNaming = [&](auto setField) {
        MapFile m = basicMap();
        setField(m);
        writeMap("M.MAP", m);
        return loadMap("M.MAP");
    };
    auto tilesetNaming = [&](auto setField) {
        TilesetFile t = basicTileset();
        setField(t.entries[0]);
        writeTileset("T2.TSET", t);
        MapFile m = basicMap();
        m.tilesetName = "T2.TSET";
        writeMap("M.MAP", m);
        return loadMap("M.MAP") && currentMapView.tileDefCount == 1;
    };

    const std::vector<Loader> loaders{
        {"stage set map", "DATA", ".MAP", map,
         [&](const std::string& name) {
             StageSetFile set;
             set.groups = {{"G", {name}}};
             set.stageCount = 1;
             writeData("S.STG", writeStageSet(set));
             return loadStageSet("S.STG") && std::string(mapNames[0]) == "Basic";
         }},
        {"stage map", "DATA", ".MAP", map, [&](const std::string& name) { return loadMap(name.c_str()); }},
        {"demo map", "DATA", ".MAP", map,
         [&](const std::string& name) {
             DemoFile demo;
             demo.mapFile = name;
             writeFile("DEMOS/D.PDM", writeDemoFile(demo));
             return loadDemo("DEMOS\\D.PDM") && loadMap(currentMapFile);
         }},
        {"map tileset", "DATA", ".TSET", tileset,
         [&](const std::string& name) {
             return mapNaming([&](MapFile& m) { m.tilesetName = name; }) && currentMapView.tileDefCount == 1;
         }},
        {"map backdrop", "BITMAP/BG", ".BMP", bmp,
         [&](const std::string& name) {
             mapNaming([&](MapFile& m) { m.backgroundName = name; });
             return getpixel(currentMapView.background, 0, 0) == makecol(0, 0, 255);
         }},
        {"tileset picture", "", ".BMP", bmp,
         [&](const std::string& name) {
             return tilesetNaming([&](TilesetEntry& e) { e.bitmapPath = name; }) &&
                    currentMapView.tileDefs[0].bitmap != nullptr;
         }},
        {"tileset animation", "", ".ANM", kAnimation,
         [&](const std::string& name) {
             return tilesetNaming([&](TilesetEntry& e) { e.animationPath = name; }) &&
                    currentMapView.tileDefs[0].anims.loaded;
         }},
    };

    for (const Loader& loader : loaders) {
        prepare(loader);
        ASSERT_TRUE(run(loader, "GOOD" + loader.extension).loaded) << loader.label << ": a good name loads";
        const Outcome missing = run(loader, "MISSING" + loader.extension);
        ASSERT_FALSE(missing.loaded) << loader.label;
        for (const std::string& name : hostileNames(loader))
            EXPECT_EQ(run(loader, name), missing) << loader.label << " with " << name;
    }
}
