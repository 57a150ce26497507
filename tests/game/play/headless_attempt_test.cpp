// Attempts played without a display: snapshots taken and put back in the
// middle of one, and a stage that cannot be loaded.
#include "trial_stage.h"

#include "data/map.h"
#include "platform/random_numbers.h"
#include "play/headless_play.h"
#include "play/particles.h"
#include "play/play_step.h"
#include "play/stage_enemies.h"
#include "support/game/game_state_dump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HeadlessAttempt : public TrialStage {
protected:
    void SetUp() override
    {
        TrialStage::SetUp();
        writeStages({{kMapFile, trialMap()}});
        steering = keptSteering("TRIAL_CLEARED.PDM");
        ASSERT_FALSE(steering.empty());
    }

    // What a step leaves that later steps depend on.
    struct Seen {
        AttemptResult result;
        float vx;
        int32_t camX;
        int32_t camY;
        int32_t liveParticles;
        float evilX;

        bool operator==(const Seen& o) const
        {
            return result.end == o.result.end && result.steps == o.result.steps && result.ballX == o.result.ballX &&
                   result.ballY == o.result.ballY && result.goldTaken == o.result.goldTaken &&
                   result.cupTaken == o.result.cupTaken && result.state == o.result.state && vx == o.vx &&
                   camX == o.camX && camY == o.camY && liveParticles == o.liveParticles && evilX == o.evilX;
        }
    };

    // Steps on from step `from` of the record until the attempt ends.
    std::vector<Seen> playOn(std::size_t from) const
    {
        std::vector<Seen> seen;
        for (std::size_t i = from; i < steering.size(); ++i) {
            const AttemptResult r = stepAttempt(steering[i]);
            seen.push_back({r, currentPlay.ball.vx, currentPlay.camX, currentPlay.camY,
                            int32_t(std::count_if(currentPlay.particles.begin(), currentPlay.particles.end(),
                                                  [](const Particle& p) { return p.alive; })),
                            currentPlay.mapEnemies[1].x});
            if (r.end != AttemptEnd::running)
                break;
        }
        return seen;
    }

    std::vector<uint8_t> steering;
};

// Taken between the gold pieces, before the spring, the
// teleport and the cup: put back, the attempt runs the same course again,
// pick-ups, particles and random numbers included.
TEST_F(HeadlessAttempt, ARestoredSnapshotRunsTheSameCourseAgain)
{
    ASSERT_TRUE(startAttempt(kMapFile));
    const std::size_t at = 30;
    for (std::size_t i = 0; i < at; ++i)
        stepAttempt(steering[i]);
    const AttemptSnapshot snapshot = saveAttempt();
    ASSERT_EQ(snapshot.result.goldTaken, 2);

    const std::vector<Seen> first = playOn(at);
    ASSERT_EQ(first.back().result.end, AttemptEnd::cleared);
    ASSERT_TRUE(first.back().result.cupTaken);
    const auto particlesAfter = currentPlay.particles;
    const RandomState randomAfter = randomState;
    // Ended: further steps change nothing.
    EXPECT_EQ(stepAttempt(STEER_RIGHT).steps, first.back().result.steps);

    restoreAttempt(snapshot);
    EXPECT_EQ(currentPlay.progress.goldTaken, 2);
    // The third gold piece and the cup.
    EXPECT_EQ(std::count(currentPlay.bonusesAlive.begin(), currentPlay.bonusesAlive.end(), 1), 2);
    const std::vector<Seen> second = playOn(at);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);
    EXPECT_TRUE(randomState == randomAfter);
    for (std::size_t i = 0; i < currentPlay.particles.size(); ++i) {
        EXPECT_EQ(currentPlay.particles[i].alive, particlesAfter[i].alive) << i;
        EXPECT_EQ(currentPlay.particles[i].x, particlesAfter[i].x) << i;
        EXPECT_EQ(currentPlay.particles[i].y, particlesAfter[i].y) << i;
    }
}

// Every part of a state of play as text.
std::string partsOf(const PlayState& s)
{
    game_state_dump::Writer w;
    forEachPlayPart(s, [&w](const char* name, const auto& part) { w.part(name, part); });
    return w.out.str();
}

// The step changes the state it is given and nothing else: a copy stepped
// through most of the attempt (the spring, the teleport, the pick-ups)
// leaves the running game's state as it was, and the game's own turns,
// stepped on afterwards, go the same way.
TEST_F(HeadlessAttempt, TheStepChangesOnlyTheStateItIsGiven)
{
    const AttemptResult whole = replayAttempt(kMapFile, steering);
    ASSERT_EQ(whole.end, AttemptEnd::cleared);
    const std::size_t steps = std::size_t(whole.steps) - 5;
    ASSERT_TRUE(startAttempt(kMapFile));
    PlayState copy = currentPlay;
    copy.random = randomState;
    const std::string before = partsOf(currentPlay);
    for (std::size_t i = 0; i < steps; ++i) {
        copy.inputRecord[std::size_t(copy.inputIndex)] = steering[i];
        ASSERT_EQ(playStep(copy, PlayIntents{}).result, StepResult::goOn) << i;
    }
    EXPECT_EQ(partsOf(currentPlay), before);

    for (std::size_t i = 0; i < steps; ++i)
        stepAttempt(steering[i]);
    EXPECT_EQ(partsOf(currentPlay), partsOf(copy));
}

// A map that does not load starts nothing, and its loader's message goes to
// the log instead of waiting for a key.
TEST_F(HeadlessAttempt, AMissingMapStartsNoAttempt)
{
    const AttemptResult result = replayAttempt("NONE.MAP", steering);
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.steps, 0);
    EXPECT_EQ(stepAttempt(STEER_RIGHT).steps, 0);
    EXPECT_TRUE(boxes.empty());
    const auto lines = logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Unable to load MAP FILE: NONE.MAP") != std::string::npos;
    }));
    EXPECT_EQ(frames, 0);
}

} // namespace
