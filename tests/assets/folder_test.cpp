// The installed folder: the folders the game expects, and none of the
// files the game writes itself.
#include "installed_data.h"

#include "common/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace assets_test;

TEST(GameFolder, HasEveryFolderTheGameUses)
{
    for (const char* folder :
         {"BITMAP\\GENERAL", "BITMAP\\BG", "DATA", "DATA\\UNLOCK", "DEMOS", "MUSIC", "SOUND", "BIN"})
        EXPECT_TRUE(std::filesystem::is_directory(pomrel::resolvePath(folder))) << folder;
}

TEST(GameFolder, ShipsNoneOfTheFilesTheGameWrites)
{
    for (const char* file : {"SETTINGS.DAT", "stats.dat", "pomrel.log", "loader.dat", "data\\extra.stg"})
        EXPECT_FALSE(gameFileExists(file)) << file;
    EXPECT_TRUE(filesIn("DATA\\UNLOCK").empty());
    EXPECT_TRUE(filesIn("DEMOS").empty());
}
