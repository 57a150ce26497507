/*
 * Tests the ball's placed body box against the current map's bonuses near it, found through the
 * map's area lookup. Each live bonus it overlaps is taken once: its alive flag in the play state
 * is cleared, the gold or cup counters go up with a sound, and sparkles are spawned from the play
 * state's own generator, so they do not draw from the global one.
 */
#include "play/bonus_pickup.h"

#include "data/map.h"
#include "data/map_index.h"
#include "platform/utilities.h"
#include "play/game_object.h"
#include "play/game_state.h"
#include "play/placed_box.h"
#include "play/step_events.h"
#include "resources/sound_effects.h"

namespace {

// On the 25th gold piece the gold count returns to 0, a life is added, and a 1-up popup and a
// burst of sparks appear.
constexpr int32_t kGoldPerLife = 25;
constexpr int32_t kSparkles = 25;
constexpr int32_t kSparkleLife = 60;
// Sparkles start anywhere in the pick-up's top-left 12 x 12 pixels.
constexpr int32_t kSparkleArea = 11;
// The width is always 16 pixels; only the height comes from the bonus.
PlacedBox bonusRect(const Bonus& bonus) { return {bonus.x, bonus.y, 16, bonusHeight(bonus)}; }

// Sparks fly out straight; they follow the extra ball.
void sparkOut(PlayState& s, const Bonus& bonus, Rgb colour)
{
    for (int32_t i = 0; i < kSparkles; ++i) {
        const int32_t x = randomRange(s.random, bonus.x, bonus.x + kSparkleArea);
        const int32_t y = randomRange(s.random, bonus.y, bonus.y + kSparkleArea);
        // The range includes both ends, giving 11 possible speeds from -5 to 5 on each axis.
        const float vx = float(randomRange(s.random, -5, 5));
        const float vy = float(randomRange(s.random, -5, 5));
        spawnSpark(s.particles, x, y, colour, vx, vy, kSparkleLife);
    }
}

// Every pick-up throws up dots that fall back.
void sparkleUp(PlayState& s, const Bonus& bonus, Rgb colour)
{
    for (int32_t i = 0; i < kSparkles; ++i) {
        const int32_t x = randomRange(s.random, bonus.x, bonus.x + kSparkleArea);
        const int32_t y = randomRange(s.random, bonus.y, bonus.y + kSparkleArea);
        const float vx = float(randomRange(s.random, -3, 3));
        // The start is always upward (-1..-4), and the per-dot acceleration from
        // hundredths(10..100) pulls each dot back down.
        const float vy = float(-randomRange(s.random, 1, 4));
        const float ay = hundredths(randomRange(s.random, 10, 100));
        spawnParticle(s.particles, x, y, colour, vx, vy, 0.0f, ay, kSparkleLife);
    }
}

void takeGold(PlayState& s, const Bonus& bonus, Rgb yellow)
{
    Progress& progress = s.progress;
    reportSound(s, SND_GOLD);
    ++progress.gold;
    ++progress.bonusesTaken;
    ++progress.goldTaken;
    // For example, the 25th piece takes gold from 24 to 25, which passes this check, adds a life
    // and sets gold to 0.
    if (progress.gold < kGoldPerLife)
        return;
    ++progress.lives;
    progress.gold = 0;
    reportSound(s, SND_LIFE);
    startOneUpPopup(s.gameState, s.ball.x, s.ball.y);
    sparkOut(s, bonus, yellow);
}

void takeCup(PlayState& s)
{
    Progress& progress = s.progress;
    reportSound(s, SND_CUP);
    ++progress.cups;
    ++progress.bonusesTaken;
    progress.cupFound = true;
}

} // namespace

void collectBonuses(PlayState& s)
{
    if (!currentMap.bonuses)
        return;
    constexpr Rgb yellow{255, 255, 0};
    const PlacedBox body = placedBox(s.ball.bodyBox, s.ball);
    forEachBonusNear(currentMap, areaOf(body.x, body.y, body.w, body.h), [&](int32_t i) {
        const Bonus& bonus = currentMap.bonuses[i];
        // A bonus index beyond the alive table is ignored rather than read.
        if (std::size_t(i) >= s.bonusesAlive.size())
            return;
        uint8_t& alive = s.bonusesAlive[std::size_t(i)];
        if (!alive || !overlaps(bonusRect(bonus), body))
            return;
        // Cleared before scoring, so later overlaps in this step or in later steps skip this
        // bonus.
        alive = 0;
        // isCup 0 means gold; any other value counts as a cup.
        if (bonus.isCup == 0)
            takeGold(s, bonus, yellow);
        else
            takeCup(s);
        // Yellow dots follow both kinds of pick-up. On an extra life they come after the sparks
        // from takeGold.
        sparkleUp(s, bonus, yellow);
    });
}
