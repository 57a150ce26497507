// A 320x240 double-buffer build in memory bitmaps inside a scratch working
// folder, sound through a recording library (every effect slot and the menu
// song with a handle of its own), message screens caught, and the globals
// the screens read put back to their start values.
#pragma once

#include "support/game/game_folder.h"
#include "support/platform/input_script.h"
#include "support/platform/memory_screen.h"

#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"
#include "platform/build_config.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "play/particles.h"
#include "resources/game_graphics.h"
#include "resources/game_songs.h"
#include "resources/sound_effects.h"
#include "screens/front_end.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class FrontEndFixture : public GameFolder {
protected:
    static constexpr std::uint32_t kEffectHandle = 100;
    static constexpr std::uint32_t kMenuSongHandle = 50;

    void SetUp() override
    {
        GameFolder::SetUp();
        set_color_depth(16);
        useMemoryScreen();
        overlayBitmap = makeBlackBitmap(320, 240);
        soundAvailable = true;
        for (int i = 0; i <= SND_JUMP; ++i)
            soundEffects[i].handle = SampleHandle{kEffectHandle + std::uint32_t(i)};
        menuSong.handle = SongHandle{kMenuSongHandle};
        menuSong.playing = false;
        useStageSet(0, {});
    }

    void TearDown() override
    {
        for (Sample& s : soundEffects)
            s.handle = SampleHandle::none;
        menuSong = Song{};
        soundAvailable = false;
        releaseMemoryScreen();
        destroy_bitmap(overlayBitmap);
        overlayBitmap = nullptr;
        GameFolder::TearDown();
    }

    // A loaded set of `stages` stages named "Stage 0", ... and the groups
    // named, with only the first stage and the first group open.
    static void useStageSet(int stages, const std::vector<std::string>& groups)
    {
        stageCount = stages;
        groupCount = int32_t(groups.size());
        for (int i = 0; i < 99; ++i) {
            stageUnlocked[i] = stageCupFound[i] = stageAllGold[i] = 0;
            groupUnlocked[i] = 0;
            std::snprintf(mapNames[i], 80, "Stage %d", i);
            std::snprintf(mapFiles[i], 80, "MAP%02d.MAP", i);
        }
        for (std::size_t g = 0; g < groups.size(); ++g)
            std::snprintf(stageGroups[g].groupName, 40, "%s", groups[g].c_str());
        stageUnlocked[0] = 1;
        groupUnlocked[0] = 1;
    }

    // The effects played, by name, in order.
    std::vector<std::string> sounds() const
    {
        static const char* const names[] = {"gold",   "cup",    "die",  "start", "teleport",
                                            "jingle", "cursor", "life", "jump"};
        std::vector<std::string> played;
        for (const std::string& call : library.calls) {
            if (call.rfind("playSample ", 0) != 0)
                continue;
            const std::uint32_t handle = std::uint32_t(std::stoul(call.substr(11)));
            played.push_back(
                handle >= kEffectHandle && handle <= kEffectHandle + SND_JUMP ? names[handle - kEffectHandle] : call);
        }
        return played;
    }

    // Calls that reached the library for the menu song ("playSong", "stopSong").
    std::vector<std::string> menuSongCalls() const
    {
        const std::string handle = " " + std::to_string(kMenuSongHandle);
        std::vector<std::string> found;
        for (const std::string& call : library.calls) {
            if (call.size() > handle.size() && call.compare(call.size() - handle.size(), handle.size(), handle) == 0 &&
                call.find("Song") != std::string::npos)
                found.push_back(call.substr(0, call.size() - handle.size()));
        }
        return found;
    }

    RecordingSoundLibrary& library = headless.sounds;
};

// Steps of a script with the keys down in each.
using Keys = std::vector<int>;

// One press of `keys` for a step, then a step with nothing down.
inline void tap(InputScript& script, const Keys& keys)
{
    script.step({keys});
    script.step();
}
