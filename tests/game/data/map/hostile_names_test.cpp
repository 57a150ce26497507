// Names read from data files (a stage set's maps, a map's tileset and
// backdrop, a tileset's pictures and animations, a demo's map) reach only
// regular files inside the game folder. Every hostile name is refused exactly
// as a missing file is: same result, same boxes, same log lines, but for one
// more line that tells the name and why it was refused.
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
#include "resources/animation.h"

#include <algorithm>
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
        if (fs::is_symlink(in / ("LINK" + ext)))
            return; // shared with a loader before
        fs::create_directories(in);
        if (!fs::exists(in / ("GOOD" + ext)))
            writeFile(in / ("GOOD" + ext), loader.goodFile);
        writeFile(fs::path(outside) / ("OUT" + ext), loader.goodFile);
        fs::create_symlink(fs::path(outside) / ("OUT" + ext), in / ("LINK" + ext));
        fs::create_symlink("/dev/zero", in / ("ZERO" + ext));
        ASSERT_EQ(::mkfifo((in / ("FIFO" + ext)).c_str(), 0600), 0);
        fs::create_directories(in / ("DIR" + ext));
    }

    struct Hostile {
        std::string name;
        const char* reason;
    };

    std::vector<Hostile> hostileNames(const Loader& loader) const
    {
        const std::string ext = loader.extension;
        std::string up = "..\\";
        for (char c : loader.folder)
            if (c == '/')
                up += "..\\";
        if (!loader.folder.empty())
            up += "..\\";
        const char* outsideFolder = "outside its folder";
        const char* notRegular = "not a regular file";
        // Behind a folder the game puts in front ("DATA\\" + name) an
        // absolute name is just a missing file in that folder.
        const char* absolute = loader.folder.empty() ? outsideFolder : nullptr;
        return {
            {outside + "/OUT" + ext, absolute},                                          // absolute
            {up + fs::path(outside).filename().string() + "\\OUT" + ext, outsideFolder}, // up and out
            {"\\dev\\zero", absolute},                                                   // absolute, Windows style
            {"..\\..\\..\\..\\..\\..\\..\\..\\..\\dev\\zero", outsideFolder},            // up to a device
            {"..\\..\\..\\..\\..\\..\\etc\\hostname", outsideFolder},
            {"C:\\OUT" + ext, outsideFolder}, // drive letter
            {"LINK" + ext, outsideFolder},    // link out of the folder
            {"ZERO" + ext, outsideFolder},    // link to a device
            {"FIFO" + ext, notRegular},
            {"DIR" + ext, notRegular},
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
                    currentMapView.tileDefs[0].anims && currentMapView.tileDefs[0].anims->loaded;
         }},
    };

    for (const Loader& loader : loaders) {
        prepare(loader);
        ASSERT_TRUE(run(loader, "GOOD" + loader.extension).loaded) << loader.label << ": a good name loads";
        const Outcome missing = run(loader, "MISSING" + loader.extension);
        ASSERT_FALSE(missing.loaded) << loader.label;
        for (const auto& [name, reason] : hostileNames(loader)) {
            Outcome refused = run(loader, name);
            const auto told = std::find_if(refused.log.begin(), refused.log.end(), [](const std::string& line) {
                return line.find("Refused file ") != std::string::npos;
            });
            if (reason) {
                ASSERT_NE(told, refused.log.end()) << loader.label << " with " << name;
                EXPECT_TRUE(told->ends_with("<name>: " + std::string(reason))) << *told;
                refused.log.erase(told);
            }
            EXPECT_EQ(refused, missing) << loader.label << " with " << name;
        }
    }
}

// Players keep the game's data on another disk through links: the game's own
// folders may lead anywhere, and the names read from data files still stay
// inside the folder they are looked up in, wherever it lies.
TEST_F(HostileNames, TheGamesOwnFoldersMayBeLinksToAnywhere)
{
    MapFile m = basicMap();
    m.backgroundName = "GOOD.BMP";
    writeMap("GOOD.MAP", m);
    writeData("CUP.ANM", kAnimation);
    StageSetFile set;
    set.groups = {{"G", {"GOOD.MAP"}}};
    set.stageCount = 1;
    writeData("S.STG", writeStageSet(set));
    for (const char* folder : {"DATA", "BITMAP"}) {
        fs::rename(folder, fs::path(outside) / folder);
        fs::create_directory_symlink(fs::path(outside) / folder, folder);
    }
    // A map beside the linked folder, not in it.
    writeFile(fs::path(outside) / "ESCAPE.MAP", writeMapFile(m));
    fs::create_symlink(fs::path(outside) / "ESCAPE.MAP", "DATA/ESCAPE.MAP");

    EXPECT_TRUE(loadStageSet("S.STG"));
    EXPECT_STREQ(mapNames[0], "Basic");
    ASSERT_TRUE(loadMap("GOOD.MAP"));
    EXPECT_EQ(currentMapView.tileDefCount, 1);
    EXPECT_EQ(getpixel(currentMapView.background, 0, 0), makecol(0, 0, 255));
    AnimationList cups;
    EXPECT_TRUE(cups.loadAnimation("DATA\\CUP.ANM"));
    cups.freeAnimationList();
    const auto lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Refused") != std::string::npos; }),
              0);

    fs::remove("pomrel.log");
    EXPECT_FALSE(loadMap("ESCAPE.MAP"));
    const auto refusal = logLines();
    EXPECT_EQ(refusal,
              (std::vector<std::string>{"Loading Map: ESCAPE.MAP", " Refused file DATA\\ESCAPE.MAP: outside its folder",
                                        " Unable to load map!"}));
}
