/*
 * Checks the particle pool: how spawning fills it, how a particle moves and ages step by step, and
 * how live particles are drawn. The fixture creates a 320x240 16-bit bitmap as virtualScreen for
 * drawing and destroys it afterwards. aliveCount counts live slots, and pixelsOf scans the whole
 * bitmap for one colour so a test can compare exactly which pixels a draw touched.
 */
#include "platform/video.h"
#include "play/particles.h"
#include "support/game/game_state_test.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class Particles : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        set_color_depth(16);
        virtualScreen = create_bitmap(320, 240);
        clear_bitmap(virtualScreen);
    }
    void TearDown() override
    {
        destroy_bitmap(virtualScreen);
        virtualScreen = nullptr;
    }

    int aliveCount() const
    {
        return int(std::count_if(particles.begin(), particles.end(), [](const Particle& p) { return p.alive; }));
    }

    // Pixels come out row by row, left to right, which is the order the expected lists use.
    static std::vector<std::pair<int, int>> pixelsOf(int colour)
    {
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (getpixel(virtualScreen, x, y) == colour)
                    found.emplace_back(x, y);
        return found;
    }

    ParticlePool particles{};
};

} // namespace

TEST_F(Particles, AFullPoolDropsWhatDoesNotFitAndFreedSlotsAreTakenFirst)
{
    const Rgb first{1, 0, 0}, second{2, 0, 0}, third{3, 0, 0};
    for (int i = 0; i < 200; ++i)
        spawnParticle(particles, 0, 0, first, 1, 1, 0, 0, 60);
    for (int i = 0; i < 100; ++i)
        spawnParticle(particles, 5, 5, second, 1, 1, 0, 0, 60);
    // The first 200 spawns fill slots 0 to 199, and the next 100 fill slots 200 to 249; the last
    // 50 find no free slot and are dropped.
    EXPECT_EQ(aliveCount(), 250);
    EXPECT_EQ(particles[249].colour, second);

    particles[7].alive = false;
    particles[30].alive = false;
    spawnSpark(particles, 9, 9, third, 1, 1, 60);
    // Slot 7 is taken over slot 30, so the lowest free slot is reused first.
    EXPECT_EQ(particles[7].colour, third);
    EXPECT_FALSE(particles[30].alive);

    clearParticles(particles);
    EXPECT_EQ(aliveCount(), 0);
}

TEST_F(Particles, MovesThenAcceleratesAndLivesItsStepsIncludingTheLast)
{
    spawnParticle(particles, 10, 20, Rgb{}, 2.0f, -3.0f, 0.5f, 0.25f, 60);
    Particle& p = particles[0];
    // A step moves by the velocity, then adds the acceleration: x 10 + 2 = 12, vx 2 + 0.5 = 2.5; y
    // 20 - 3 = 17, vy -3 + 0.25 = -2.75.
    stepParticle(p);
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 17.0f);
    EXPECT_FLOAT_EQ(p.vx, 2.5f);
    EXPECT_FLOAT_EQ(p.vy, -2.75f);
    for (int i = 1; i < 59; ++i)
        stepParticle(p);
    EXPECT_TRUE(p.alive);
    stepParticle(p);
    EXPECT_FALSE(p.alive);
    // Sixty moves: n·v + a·n(n−1)/2.
    EXPECT_FLOAT_EQ(p.x, 10.0f + 60 * 2.0f + 0.5f * 1770);
    EXPECT_FLOAT_EQ(p.y, 20.0f - 60 * 3.0f + 0.25f * 1770);
    // The dead particle is left at 1015 when the pool is stepped.
    stepParticles(particles);
    EXPECT_FLOAT_EQ(p.x, 1015.0f);
}

TEST_F(Particles, ASpeedOfZeroMovesOnePixelAStep)
{
    spawnSpark(particles, 50, 60, Rgb{}, 0.0f, 0.0f, 10);
    // A zero velocity component moves one pixel. Particle 1's vy of 0 moves y from 60 to 61, then
    // gains the acceleration of 1 to reach 2, while vx of -2 moves x to 48.
    spawnParticle(particles, 50, 60, Rgb{}, -2.0f, 0.0f, 0.0f, 1.0f, 10);
    stepParticles(particles);
    EXPECT_FLOAT_EQ(particles[0].x, 51.0f);
    EXPECT_FLOAT_EQ(particles[0].y, 61.0f);
    EXPECT_FLOAT_EQ(particles[1].x, 48.0f);
    EXPECT_FLOAT_EQ(particles[1].y, 61.0f);
    EXPECT_FLOAT_EQ(particles[1].vy, 2.0f);
}

TEST_F(Particles, DrawsATwoByTwoSquareInTheCamerasViewCutTowardZero)
{
    // Stored as red, green and blue; drawn in the output format.
    const Rgb magenta{255, 0, 255};
    const int colour = makecol(255, 0, 255);
    // Positions minus the camera are cut toward zero. 110.7 - 100 gives column 10, so columns 10
    // and 11 are drawn. 98.5 - 100 = -1.5 gives -1, so only column 0 of the square is inside the
    // view. At 319, 239 only one pixel fits, and 1e9 lands entirely outside.
    const struct {
        float x, y;
        int camX, camY;
        std::vector<std::pair<int, int>> pixels;
    } cases[] = {
        {110.7f, 50.2f, 100, 40, {{10, 10}, {11, 10}, {10, 11}, {11, 11}}},
        // Half a pixel left of and above the view still lands on column and row 0.
        {99.5f, 39.5f, 100, 40, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {98.5f, 60.0f, 100, 40, {{0, 20}, {0, 21}}},
        {419.0f, 279.0f, 100, 40, {{319, 239}}},
        {1e9f, -1e9f, 0, 0, {}},
    };
    for (const auto& c : cases) {
        clear_bitmap(virtualScreen);
        clearParticles(particles);
        spawnSpark(particles, 0, 0, magenta, 1, 1, 10);
        particles[0].x = c.x;
        particles[0].y = c.y;
        // A dead particle in the pool draws nothing.
        spawnSpark(particles, 0, 0, magenta, 1, 1, 10);
        particles[1].alive = false;
        drawParticles(particles, c.camX, c.camY);
        // The lists must match exactly, so any stray pixel of the colour, including one from the
        // dead particle, fails the case.
        EXPECT_EQ(pixelsOf(colour), c.pixels) << c.x << "," << c.y;
    }
}

// Dots of different colours in one pool each keep their own.
TEST_F(Particles, DotsOfDifferentColoursAreDrawnInTheirOwn)
{
    clear_bitmap(virtualScreen);
    spawnSpark(particles, 10, 10, Rgb{255, 0, 255}, 1, 1, 10);
    spawnSpark(particles, 20, 10, Rgb{255, 255, 0}, 1, 1, 10);
    spawnSpark(particles, 30, 10, Rgb{255, 0, 255}, 1, 1, 10);
    drawParticles(particles, 0, 0);
    // Each dot's pixel is compared with its own colour in the screen format, so colours from one
    // dot cannot carry over to the next.
    EXPECT_EQ(getpixel(virtualScreen, 10, 10), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(virtualScreen, 20, 10), makecol(255, 255, 0));
    EXPECT_EQ(getpixel(virtualScreen, 30, 10), makecol(255, 0, 255));
}
