// The game's working directory with a "DEMOS" folder, a 320x240 double-buffer
// build in memory bitmaps, the sounds of the demo screens in a recording sound
// library, and the play globals that demos read put back after each test.
#pragma once

#include "support/game/game_folder.h"
#include "support/platform/memory_screen.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "data/map.h"
#include "data/settings.h"
#include "data/statistics.h"
#include "platform/build_config.h"
#include "platform/video.h"
#include "play/demo_files.h"
#include "play/play_globals.h"
#include "resources/sound.h"
#include "resources/sound_effects.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class DemoFolder : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        std::filesystem::create_directory("DEMOS");
        useMemoryScreen();
        soundAvailable = true;
        playSound = true;
        for (int slot : {SND_DIE, SND_LIFE, SND_CURSOR})
            soundEffects[slot].handle = SampleHandle{handleOf(slot)};
    }

    void TearDown() override
    {
        for (int slot : {SND_DIE, SND_LIFE, SND_CURSOR})
            soundEffects[slot].handle = SampleHandle::none;
        soundAvailable = false;
        releaseMemoryScreen();
        logger.setIndent(0);
        GameFolder::TearDown();
    }

    static std::uint32_t handleOf(int slot) { return 20 + std::uint32_t(slot); }

    int soundsOf(int slot) const
    {
        return int(
            std::count(library.calls.begin(), library.calls.end(), "playSample " + std::to_string(handleOf(slot))));
    }

    // A demo file under "DEMOS" as the game writes it.
    static void writeDemo(const std::string& fileName, const pomrel::DemoFile& demo)
    {
        writeFile("DEMOS/" + fileName, pomrel::writeDemoFile(demo));
    }

    static pomrel::DemoFile demoOf(const std::string& mapName, int32_t outcome = pomrel::kDemoCleared,
                                   const std::string& timeText = "00:42:50", int32_t cups = 0)
    {
        pomrel::DemoFile demo;
        demo.mapFile = "STAGE01.MAP";
        demo.mapName = mapName;
        demo.outcome = outcome;
        demo.timeText = timeText;
        demo.cups = cups;
        return demo;
    }

    static pomrel::DemoParse readDemo(const std::string& fileName)
    {
        return pomrel::parseDemoFile(fileBytes("DEMOS/" + fileName));
    }

    RecordingSoundLibrary& library = headless.sounds;
};
