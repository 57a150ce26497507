/*
 * Tests what happens when the ball, an enemy or a plain object dies. The fixture turns sound on
 * and gives the die sample handle 77. It fills a three-entry animation list and clears the
 * particles. Each test places objects, kills one through the virtual die slot, ballDies or
 * checkFallenBall, and then checks several results: the alive flags, the 100-dot burst, which
 * other enemies cheer, and the die sounds counted once actOnReports has run. TearDown turns sound
 * off again and clears the particles.
 */
#include "support/game/anim_list.h"
#include "support/game/play_fixture.h"
#include "support/platform/headless_platform.h"

#include "common/map_format.h"
#include "play/game_state.h"
#include "play/object_death.h"
#include "play/particles.h"
#include "play/stage_clock.h"
#include "play/stage_enemies.h"
#include "resources/sound_effects.h"

#include <algorithm>
#include <cmath>

namespace {

class Death : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        soundAvailable = true;
        playSound = true;
        // The same number is searched for as "playSample 77" in dieSounds.
        soundEffects[SND_DIE].handle = SampleHandle{kDieHandle};
        fillRunningList(list, 3);
        clearParticles(currentPlay.particles);
    }

    void TearDown() override
    {
        soundEffects[SND_DIE].handle = SampleHandle::none;
        soundAvailable = false;
        clearParticles(currentPlay.particles);
        PlayTest::TearDown();
    }

    // A burst is 100 dots from the object's 16 x 16 cell (both ends of each
    // range included), thrown up at whole speeds (a 0 is stored as 1), with
    // gravity of 0.10 to 1.00 and a life of one second.
    static void expectBurst(Rgb colour, int32_t left, int32_t top)
    {
        int alive = 0;
        for (const Particle& p : currentPlay.particles) {
            if (!p.alive)
                continue;
            ++alive;
            EXPECT_EQ(p.colour, colour);
            // Callers pass the object's position truncated toward zero, for example 100.9 to 100
            // and -7.5 to -7, and the range reaches 16 past it.
            EXPECT_GE(p.x, float(left));
            EXPECT_LE(p.x, float(left + 16));
            EXPECT_GE(p.y, float(top));
            EXPECT_LE(p.y, float(top + 16));
            EXPECT_GE(p.vx, -5.0f);
            EXPECT_LE(p.vx, 5.0f);
            EXPECT_NE(p.vx, 0.0f);
            EXPECT_GE(p.vy, -5.0f);
            EXPECT_LE(p.vy, -1.0f);
            EXPECT_EQ(p.ax, 0.0f);
            EXPECT_GE(p.ay, 0.1f);
            EXPECT_LE(p.ay, 1.0f);
            EXPECT_EQ(p.life, 60);
        }
        EXPECT_EQ(alive, 100);
    }

    // Once the loop has acted on what the step reported.
    int dieSounds()
    {
        // Sounds are recorded only when reports are acted on. sound.calls is never cleared here,
        // so counts build up over a test.
        actOnReports();
        return int(std::count(sound.calls.begin(), sound.calls.end(), "playSample 77"));
    }

    void placeEnemies(std::initializer_list<std::pair<int32_t, bool>> kindsAndLives)
    {
        // assign replaces any earlier enemies. With no sheet or target the animations run but draw
        // nothing, and each starts at sequence 0.
        currentPlay.mapEnemies.assign(kindsAndLives.size(), Enemy{});
        int32_t i = 0;
        for (auto [kind, alive] : kindsAndLives) {
            Enemy& e = currentPlay.mapEnemies[i++];
            e.type = kind;
            e.alive = alive;
            setAnim(e.anim, &list, nullptr, nullptr, 16, 16);
            e.anim.playAnim(0);
        }
    }

    static constexpr uint32_t kDieHandle = 77;
    HeadlessPlatform headless;
    // Declared after headless, so it binds to an already constructed member.
    RecordingSoundLibrary& sound = headless.sounds;
    AnimationList list;
};

TEST_F(Death, BallDiesThroughItsOwnSlot)
{
    // Only index 0 is a happy enemy that is still alive. The dead happy enemy, the evil one and
    // the other ball stay at sequence 0.
    placeEnemies({{pomrel::ENEMY_HAPPY, true},
                  {pomrel::ENEMY_HAPPY, false},
                  {pomrel::ENEMY_EVIL, true},
                  {pomrel::ENEMY_OTHER_BALL, true}});
    placeBall(100.9f, 50.2f);
    GameObject& asObject = currentPlay.ball;
    // The call goes through the base reference, so the ball's own die slot is reached.
    asObject.die(currentPlay);

    EXPECT_FALSE(currentPlay.ball.alive);
    EXPECT_EQ(dieSounds(), 1);
    expectBurst(Rgb{255, 0, 255}, 100, 50);
    // Only the bouncing enemies that are still about cheer.
    EXPECT_EQ(currentPlay.mapEnemies[0].anim.sequence, 2);
    EXPECT_EQ(currentPlay.mapEnemies[1].anim.sequence, 0);
    EXPECT_EQ(currentPlay.mapEnemies[2].anim.sequence, 0);
    EXPECT_EQ(currentPlay.mapEnemies[3].anim.sequence, 0);
    for (int32_t i = 0; i < int32_t(currentPlay.mapEnemies.size()); ++i)
        EXPECT_EQ(currentPlay.mapEnemies[i].alive, i != 1);
}

TEST_F(Death, BallDiesOnAMapWithoutEnemies)
{
    // The ball is far off the map, and the enemy list is empty.
    placeBall(-40, 5000);
    ballDies(currentPlay, currentPlay.ball);
    EXPECT_FALSE(currentPlay.ball.alive);
    EXPECT_EQ(dieSounds(), 1);
}

TEST_F(Death, EnemiesAndPlainObjectsBurst)
{
    placeEnemies({{pomrel::ENEMY_HAPPY, true}, {pomrel::ENEMY_HAPPY, true}});
    placeBall(0, 0);
    currentPlay.mapEnemies[0].x = 32;
    currentPlay.mapEnemies[0].y = -7.5f;
    GameObject& enemy = currentPlay.mapEnemies[0];
    enemy.die(currentPlay);
    // An enemy's burst is grey, and its death makes no other happy enemy cheer.
    expectBurst(Rgb{100, 100, 100}, 32, -7);
    clearParticles(currentPlay.particles);
    EXPECT_FALSE(currentPlay.mapEnemies[0].alive);
    EXPECT_TRUE(currentPlay.mapEnemies[1].alive);
    EXPECT_TRUE(currentPlay.ball.alive);
    EXPECT_EQ(currentPlay.mapEnemies[1].anim.sequence, 0);

    GameObject plain;
    plain.alive = true;
    plain.die(currentPlay);
    EXPECT_FALSE(plain.alive);
    // One sound from the enemy and one from the plain object, both counted at this single call.
    EXPECT_EQ(dieSounds(), 2);
}

// A ball whose top stands exactly on the map's bottom edge is still in the
// map; the smallest step further down loses it.
TEST_F(Death, ABallFallsOutOnlyBelowTheMapsBottomEdge)
{
    // The map height is in 16-pixel rows, so this gives the bottom edge in pixels.
    const float bottom = float(currentMap.height * 16);
    placeBall(50, bottom);
    // Play state is set first, so the change to STATE_DYING can be seen.
    setGameState(currentPlay.gameState, STATE_PLAY);
    checkFallenBall(currentPlay);
    EXPECT_TRUE(currentPlay.ball.alive);
    currentPlay.ball.y = std::nextafter(bottom, 2 * bottom);
    checkFallenBall(currentPlay);
    EXPECT_FALSE(currentPlay.ball.alive);
    EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
}

TEST_F(Death, DeathIsSilentWithSoundEffectsOff)
{
    // soundAvailable stays true; only the effects switch is off.
    playSound = false;
    placeBall(0, 0);
    ballDies(currentPlay, currentPlay.ball);
    EXPECT_EQ(dieSounds(), 0);
}

} // namespace
