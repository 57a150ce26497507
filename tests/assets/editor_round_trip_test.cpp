// Every shipped map opens in the map editor and saves back unchanged: a
// stage maker who opens a stage and saves it without an edit must not get a
// different stage.
#include "installed_data.h"

#include "map_transfer.h"

#include "common/map_format.h"

#include <gtest/gtest.h>

using namespace assets_test;

TEST(ShippedMaps, OpenInTheEditorAndSaveBackByteForByte)
{
    for (const std::string& setName : kStageSets)
        for (const std::string& file : readStageSet(setName).mapFiles) {
            SCOPED_TRACE(setName + ": " + file);
            const std::vector<uint8_t> stored = readGameFile("DATA\\" + file);
            // The editor's own reading: the exact magic, then the document.
            const pomrel::MapParse parsed = pomrel::parseMapFile(stored, pomrel::MagicCheck::exact);
            ASSERT_EQ(parsed.status, pomrel::ParseStatus::ok);
            const auto loaded = mapdrafter::documentFrom(parsed.map);
            ASSERT_TRUE(loaded.has_value()) << "the editor refuses the map";
            EXPECT_EQ(loaded->storedWidth, loaded->document.width());
            EXPECT_EQ(loaded->storedHeight, loaded->document.height());
            const auto saved = pomrel::writeMapFile(mapdrafter::mapFileFrom(loaded->document, loaded->properties));
            EXPECT_TRUE(saved == stored) << "saved " << saved.size() << " bytes of " << stored.size();
        }
}
