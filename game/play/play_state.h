// The state of play as one value: everything that a logic step reads and
// changes, besides the map it plays on (data/map.h), which the step only
// reads. Saving an attempt is a copy of it, the play reset assigns a fresh
// one, and forEachPlayPart walks it for the test dump and the identity hash,
// so that no list of its parts is written out twice.
#pragma once

#include "data/anim_groups.h"
#include "platform/random_numbers.h"
#include "play/ball.h"
#include "play/game_object.h"
#include "play/game_state.h"
#include "play/particles.h"
#include "play/play_controls.h"
#include "play/play_globals.h"
#include "play/step_outcome.h"
#include "resources/anim_player.h"

#include <array>
#include <cstdint>
#include <vector>

struct PlayState {
    Ball ball;
    // The stage's moving enemies, one per enemy record of the map, in order.
    std::vector<Enemy> mapEnemies;
    // The players of the map's tiles and pick-ups, by table index, and
    // whether each pick-up is still there. From a stage start on, the
    // players of a group are stepped through its leader (play/map_anims.h).
    std::vector<AnimPlayer> tileAnims;
    std::vector<AnimPlayer> bonusAnims;
    std::vector<uint8_t> bonusesAlive;
    AnimGroups tileAnimGroups;
    AnimGroups bonusAnimGroups;
    // The view's top-left corner in world pixels. Free look locks it on both
    // axes where it is, so that holding confirm can pan it.
    int32_t camX = 0;
    int32_t camY = 0;
    bool freeLook = false;
    bool lockX = false;
    bool lockY = false;
    Progress progress;
    GameState gameState;
    ParticlePool particles{};
    PlayControls controls;
    int32_t inputMode = INPUT_PLAY;
    bool trainingMode = false;
    bool quitRequested = false;
    bool stageClear = false;
    std::array<uint8_t, kInputRecordSize> inputRecord{};
    int32_t inputIndex = 0;
    int32_t recordDelay = 0;
    // The generator of the particles' scatter. The loop hands the game's
    // generator to the step and takes it back after it (play/play_turn.h),
    // so that play draws from the one sequence the whole game shares.
    RandomState random;
    // What the running step has asked the loop to do so far; the step
    // hands it over in its outcome and leaves it empty.
    std::vector<PlayEvent> stepEvents;
};

// The running game's play, as the play loop, the stage start and the screens
// that show play use it.
extern PlayState currentPlay;

// visit(name, part) for every part of the state, in one fixed order. The
// tiles' and pick-ups' players are given as they show (each with its
// group's state), not as the groups keep them.
template <typename Visit>
void forEachPlayPart(const PlayState& s, Visit&& visit);

// Play's share of resetting the game to the state of a fresh process: the
// state of play, the map file to start, the demo being played back and the
// headless attempt go back to their start values.
void resetPlayState();

// The players of the tiles and pick-ups as they show now.
AnimPlayer shownTileAnim(const PlayState& s, int32_t i);
AnimPlayer shownBonusAnim(const PlayState& s, int32_t i);

template <typename Visit>
void forEachPlayPart(const PlayState& s, Visit&& visit)
{
    visit("ball", static_cast<const GameObject&>(s.ball));
    for (const Enemy& e : s.mapEnemies)
        visit("enemy", static_cast<const GameObject&>(e));
    for (int32_t i = 0; i < int32_t(s.tileAnims.size()); ++i)
        visit("tileAnim", shownTileAnim(s, i));
    for (int32_t i = 0; i < int32_t(s.bonusAnims.size()); ++i)
        visit("bonusAnim", shownBonusAnim(s, i));
    for (uint8_t alive : s.bonusesAlive)
        visit("bonusAlive", alive);
    visit("camX", s.camX);
    visit("camY", s.camY);
    visit("freeLook", s.freeLook);
    visit("lockX", s.lockX);
    visit("lockY", s.lockY);
    visit("progress", s.progress);
    visit("gameState", s.gameState);
    for (const Particle& p : s.particles)
        visit("particle", p);
    visit("controls", s.controls);
    visit("inputMode", s.inputMode);
    visit("trainingMode", s.trainingMode);
    visit("quitRequested", s.quitRequested);
    visit("stageClear", s.stageClear);
    visit("inputRecord", s.inputRecord);
    visit("inputIndex", s.inputIndex);
    visit("recordDelay", s.recordDelay);
    visit("random", s.random);
}
