#include "support/game/front_end_fixture.h"

namespace {

class InformationScreens : public FrontEndFixture {};

int aliveParticles(const ParticlePool& pool)
{
    return int(std::count_if(pool.begin(), pool.end(), [](const Particle& p) { return p.alive; }));
}

} // namespace

// Both end on any button, not only confirm, once whatever was down when they
// opened has been released; the arrow keys and F1 are not buttons.
TEST_F(InformationScreens, StatisticsAndCreditsEndOnAnyNewButton)
{
    for (void (*screen)() : {statisticsScreen, creditsList}) {
        InputScript script;
        script.step({{KEY_ENTER}});
        script.steps(5, {{KEY_ENTER}});
        script.step({{KEY_DOWN, KEY_F1}});
        script.step({{}, {5}});
        script.step({{KEY_ESC}});
        screen();
        EXPECT_EQ(script.polls, 1 + 5 + 1 + 1);
    }
}

TEST_F(InformationScreens, StatisticsWorkOutTheDeathSharesAndBearAnEmptyStageSet)
{
    stats.deaths[deathsByEnemy] = 1;
    stats.deaths[deathsByTimeout] = 1;
    stats.deaths[deathsByOther] = 2;
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    statisticsScreen();
    EXPECT_EQ(std::vector<int32_t>(deathShares, deathShares + 3), (std::vector<int32_t>{25, 25, 50}));

    stats = Statistics{};
    InputScript again;
    again.step();
    again.step({{KEY_ENTER}});
    statisticsScreen();
    EXPECT_EQ(std::vector<int32_t>(deathShares, deathShares + 3), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(InformationScreens, CreditsSpawnASparkEveryStep)
{
    InputScript script;
    script.step();
    script.steps(10);
    script.step({{KEY_ENTER}});
    ParticlePool sparks{};
    creditsList(sparks);
    EXPECT_EQ(aliveParticles(sparks), 10);
}

// 30 steps of waiting, 8 more on the first frame, 6 on each of the other 26,
// then the fade's 22 steps; keys change nothing and the jingle plays once.
TEST_F(InformationScreens, TitleAnimationRunsItsFullLengthWhateverIsPressed)
{
    InputScript script;
    script.steps(300, {{KEY_ENTER, KEY_ESC}});
    titleAnimation();
    EXPECT_EQ(script.polls, 194 + 22);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"jingle"}));
}
