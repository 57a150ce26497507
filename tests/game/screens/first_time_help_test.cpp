#include "support/game/front_end_fixture.h"

namespace {

class FirstTimeHelp : public FrontEndFixture {};

struct HelpCase {
    const char* what;
    // Steps with nothing down before each ENTER press; every press but the
    // last is followed by one step with nothing down.
    std::vector<int> idleBeforePress;
};

} // namespace

// The lines appear one a second or one per press; a press ends the screen
// only once all eleven are up. Each case ends it with its last press.
TEST_F(FirstTimeHelp, EndsOnlyOnAPressAfterAllLinesAreUp)
{
    const HelpCase cases[] = {
        {"eleven seconds, then a press", {660}},
        {"a press a step too early shows the last line instead", {659, 0}},
        {"eleven presses, then a twelfth", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ten presses and one more second", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 58}},
        {"ten presses and a step less", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 57, 0}},
        {"a press starts the second again", {59, 597, 0}},
    };
    for (const HelpCase& c : cases) {
        firstTime = true;
        InputScript script;
        script.step(); // the screen opens
        int steps = 0;
        for (std::size_t i = 0; i < c.idleBeforePress.size(); ++i) {
            script.steps(c.idleBeforePress[i]);
            script.step({{KEY_ENTER}});
            steps += c.idleBeforePress[i] + 1;
            if (i + 1 < c.idleBeforePress.size()) {
                script.step();
                ++steps;
            }
        }
        // More input is there than the screen should take.
        script.steps(200, {{KEY_ENTER}});
        showFirstTimeHelp();
        EXPECT_EQ(script.polls, 1 + steps) << c.what;
        EXPECT_FALSE(firstTime) << c.what;
    }
}

TEST_F(FirstTimeHelp, BackNeverEndsItAndAKeyHeldOnEntryWaitsForARelease)
{
    InputScript script;
    script.step({{KEY_ENTER}}); // still down from the menu
    script.steps(700, {{KEY_ENTER}});
    for (int i = 0; i < 20; ++i)
        tap(script, {KEY_ESC});
    script.step({{KEY_ENTER}});
    showFirstTimeHelp();
    EXPECT_EQ(script.polls, 1 + 700 + 40 + 1);
}
