/*
 * Two ways a moving object dies. Both report the die sound, throw 100 dots from the object's 16 x
 * 16 cell and mark the object not alive. The ball's death also makes each living happy enemy play
 * its cheer and puts the game state into dying.
 */
#include "play/object_death.h"

#include "common/map_format.h"
#include "data/map.h"
#include "platform/utilities.h"
#include "play/float_to_int.h"
#include "play/game_state.h"
#include "play/step_events.h"
#include "resources/sound_effects.h"

namespace {

constexpr int32_t kBurstParticles = 100;
constexpr int32_t kBurstLife = 60;
// The sequence a bouncing enemy shows while the ball dies.
constexpr int32_t kHappyCheerSequence = 2;

// Dots thrown up from random points of the object's 16 x 16 cell, falling
// back at random rates.
void burst(PlayState& s, const GameObject& obj, Rgb colour)
{
    const int32_t left = truncateToInt(obj.x);
    const int32_t right = truncateToInt(obj.x + 16);
    const int32_t top = truncateToInt(obj.y);
    const int32_t bottom = truncateToInt(obj.y + 16);
    // Each dot takes a free slot of the pool if there is one; once the pool is full, the rest of
    // the burst is dropped.
    for (int32_t i = 0; i < kBurstParticles; ++i) {
        const int32_t x = randomRange(s.random, left, right);
        const int32_t y = randomRange(s.random, top, bottom);
        const float vx = float(randomRange(s.random, -5, 5));
        // Negated so that the dot starts upward, and its positive ay then pulls it back down.
        const float vy = float(-randomRange(s.random, 1, 5));
        const float ay = hundredths(randomRange(s.random, 10, 100));
        spawnParticle(s.particles, x, y, colour, vx, vy, 0.0f, ay, kBurstLife);
    }
}

} // namespace

void GameObject::die(PlayState& s) { burstAndDie(s, *this); }

void Ball::die(PlayState& s) { ballDies(s, *this); }

void burstAndDie(PlayState& s, GameObject& obj)
{
    reportSound(s, SND_DIE);
    burst(s, obj, Rgb{100, 100, 100});
    obj.alive = false;
}

void ballDies(PlayState& s, Ball& b)
{
    // Dead happy enemies are skipped, so they do not cheer.
    for (Enemy& enemy : s.mapEnemies) {
        if (enemy.alive && enemy.type == pomrel::ENEMY_HAPPY)
            enemy.anim.playAnim(kHappyCheerSequence);
    }
    reportSound(s, SND_DIE);
    burst(s, b, Rgb{255, 0, 255});
    b.alive = false;
    setGameState(s.gameState, STATE_DYING);
}
