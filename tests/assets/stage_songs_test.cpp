// Each group of the default set has a song of its own, so that the music
// changes with the scenery as a game goes on.
#include "installed_data.h"

#include "common/map_format.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace assets_test;

TEST(StageSongs, EachGroupOfTheDefaultSetPlaysASongOfItsOwn)
{
    const StageSet set = readStageSet("DEFAULT.STG");
    ASSERT_EQ(set.mapFiles.size(), set.mapGroups.size());
    std::map<size_t, std::set<std::string>> songsOfGroup;
    for (size_t i = 0; i < set.mapFiles.size(); ++i) {
        auto parsed = pomrel::parseMapFile(readGameFile("DATA\\" + set.mapFiles[i]), pomrel::MagicCheck::anyCase);
        ASSERT_EQ(parsed.status, pomrel::ParseStatus::ok) << set.mapFiles[i];
        songsOfGroup[set.mapGroups[i]].insert(parsed.map.songName);
    }
    ASSERT_EQ(songsOfGroup.size(), set.groupNames.size());
    std::set<std::string> songs;
    for (const auto& [group, names] : songsOfGroup) {
        SCOPED_TRACE(set.groupNames[group]);
        ASSERT_EQ(names.size(), 1u) << "the stages of a group share one song";
        EXPECT_TRUE(songs.insert(*names.begin()).second) << *names.begin() << " is another group's song";
    }
}
