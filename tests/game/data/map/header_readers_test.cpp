// The readers behind the stage lists and the demo list take only the front of
// a file: a huge file lists as quickly as a small one, while the loaders
// that need the whole file refuse it as larger than its format allows.
#include "support/file_bytes.h"
#include "support/game/map_fixture.h"

#include "common/demo_file.h"
#include "data/map.h"
#include "play/demo_files.h"

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace pomrel;

namespace {

// The file, then a hole up to `size` bytes that takes no disk space.
void writeSparse(const std::string& path, const std::vector<uint8_t>& front, uint64_t size)
{
    writeFile(path, front);
    fs::resize_file(path, size);
}

} // namespace

TEST_F(MapTest, HeaderReadersTakeOnlyTheFrontOfHugeFiles)
{
    MapFile map = basicMap();
    map.mapName = "Huge";
    writeSparse("DATA/HUGE.MAP", writeMapFile(map), kMaxMapFileBytes + 1);
    DemoFile demo;
    demo.mapFile = "HUGE.MAP";
    demo.mapName = "Huge";
    demo.timeText = "01:02:03";
    demo.cups = 1;
    fs::create_directories("DEMOS");
    writeSparse("DEMOS/HUGE.PDM", writeDemoFile(demo), uint64_t(100) << 20);

    char title[80] = "HUGE.MAP";
    EXPECT_STREQ(readMapHeader("HUGE.MAP", title), "Huge");
    DemoInfo info;
    ASSERT_TRUE(readDemoHeader("DEMOS\\HUGE.PDM", info));
    EXPECT_STREQ(info.mapName, "Huge");
    EXPECT_STREQ(info.timeText, "01:02:03");
    EXPECT_TRUE(info.cupFound);

    // The whole files are larger than their formats allow, so only a reader
    // that stops at the header gets the titles above.
    EXPECT_FALSE(loadMap("HUGE.MAP"));
    EXPECT_FALSE(loadDemo("DEMOS\\HUGE.PDM"));
    EXPECT_EQ(boxes,
              (std::vector<std::pair<std::string, std::string>>{{"LOAD MAP ERROR", "Unable to load MAP FILE: HUGE.MAP"},
                                                                {"Error", "Unable to open DEMOS\\HUGE.PDM"}}));
}
