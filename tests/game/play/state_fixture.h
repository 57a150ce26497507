// A small stage in play: the map, ball and enemies of the motion tests, with
// the running game's counters and modes, the stage's state, the statistics
// and the particle pool put back before and after each test. Sound effects
// go to a recording stand-in, and so do the sequences that the step asks
// for: each is noted with where the ball and the camera were at that moment,
// and none shows a frame or polls the input (a headless platform would count
// them).
#pragma once

#include "support/game/anim_list.h"
#include "support/game/play_fixture.h"
#include "support/platform/input_script.h"

#include "data/statistics.h"
#include "play/demo_files.h"
#include "play/game_state.h"
#include "play/particles.h"
#include "play/play_sequences.h"
#include "play/play_state.h"
#include "play/stage_enemies.h"
#include "resources/sound_effects.h"

#include <algorithm>
#include <optional>
#include <string>

class StateTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        soundAvailable = true;
        playSound = true;
        for (int i = 0; i < kSoundEffectSlots; ++i)
            soundEffects[i].handle = SampleHandle{kFirstHandle + uint32_t(i)};
        fillRunningList(list, 3);
        sequencesNoted.emplace(notingTable);
    }

    void TearDown() override
    {
        sequencesNoted.reset();
        for (Sample& s : soundEffects)
            s.handle = SampleHandle::none;
        soundAvailable = false;
    }

    // A sequence that the step asked for, and the moment it did.
    struct Asked {
        std::string what;
        float ballX, ballY;
        int32_t camX, camY;
    };

    static PlaySequences noting(std::vector<Asked>& asked)
    {
        // The world a sequence shows, or the running game's for the others.
        auto note = [&asked](const std::string& what, const PlayState& world = currentPlay) {
            asked.push_back({what, world.ball.x, world.ball.y, world.camX, world.camY});
        };
        PlaySequences table;
        table.fadeWorldToBlack = [note](const PlayState& world) { note("fadeWorldToBlack", world); };
        table.fadeInFromBlack = [note](const PlayState& world) { note("fadeInFromBlack", world); };
        table.fadeOut = [note] { note("fadeOut"); };
        table.clearFanfare = [note](const PlayState& world) { note("clearFanfare", world); };
        table.unlockNotice = [note](int32_t group) { note("unlockNotice " + std::to_string(group)); };
        table.extraStagesNotice = [note] { note("extraStagesNotice"); };
        table.ending = [note] { note("ending"); };
        table.nameDemo = [note](int32_t outcome) { note("nameDemo " + std::to_string(outcome)); };
        table.pause = [note] { note("pause"); };
        table.exitQuestion = [note] {
            note("exitQuestion");
            return false;
        };
        table.changeStepRate = [note](int rate) { note("changeStepRate " + std::to_string(rate)); };
        return table;
    }

    // How often a sound effect was played, once the loop has acted on what
    // the step reported.
    int plays(int effect)
    {
        actOnReports();
        const std::string call = "playSample " + std::to_string(kFirstHandle + uint32_t(effect));
        return int(std::count(sound.calls.begin(), sound.calls.end(), call));
    }

    static int liveParticles()
    {
        return int(std::count_if(currentPlay.particles.begin(), currentPlay.particles.end(),
                                 [](const Particle& p) { return p.alive; }));
    }

    // The sequences shown, once the loop has acted on what the step reported.
    std::vector<std::string> askedFor()
    {
        actOnReports();
        std::vector<std::string> names;
        for (const Asked& a : asked)
            names.push_back(a.what);
        return names;
    }

    // Tile i of the tiles laid out by setTiles becomes a tile of this kind.
    static Tile& makeTile(int32_t i, int32_t type, float flag1 = 0, float flag2 = 0)
    {
        Tile& t = currentMap.mapTiles[i];
        t.type = type;
        t.flag1 = flag1;
        t.flag2 = flag2;
        // The tile grid keeps each tile's type.
        indexMap(currentMap);
        return t;
    }

    // Enemies of these kinds at these positions, alive, with the boxes the
    // map loader gives them and an animation that shows its last sequence.
    struct Placed {
        int32_t type;
        float x;
        float y;
    };
    void placeEnemies(std::initializer_list<Placed> enemies)
    {
        currentPlay.mapEnemies.assign(enemies.size(), Enemy{});
        int32_t i = 0;
        for (const Placed& p : enemies) {
            Enemy& e = currentPlay.mapEnemies[i++];
            e.type = p.type;
            e.x = p.x;
            e.y = p.y;
            e.alive = true;
            e.bodyBox = Box{0, 0, 16, 14, true};
            e.groundBox = Box{0, 14, 16, 1, true};
            setAnim(e.anim, &list, nullptr, nullptr, 16, 16);
            e.anim.playAnim(0);
        }
    }

    static constexpr uint32_t kFirstHandle = 100;
    std::vector<Asked> asked;
    const PlaySequences notingTable = noting(asked);
    std::optional<PlaySequencesInUse> sequencesNoted;
    HeadlessPlatform headless;
    RecordingSoundLibrary& sound = headless.sounds;
    InputScript script;
    AnimationList list;
};
