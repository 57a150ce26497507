/*
 * Tests the game state machine that stepGameState advances. The intro lasts 120 steps. Dying lasts
 * 100 steps, with an outcome that depends on mode and balls left. Game over lasts 200 steps before
 * one fade is asked for. The one-up popup rises half a pixel a step for 45 steps. Screen sequences
 * are only recorded through askedFor and never run inside the step, and script.polls staying 0
 * shows this.
 */
#include "play/play_state.h"
#include "state_fixture.h"

namespace {

class GameStateSteps : public StateTest {
protected:
    // Steps the shared currentPlay n times.
    static void stepState(int n)
    {
        for (int i = 0; i < n; ++i)
            stepGameState(currentPlay);
    }
};

TEST_F(GameStateSteps, StartsInPlayWithNothingRunning)
{
    const GameState fresh;
    EXPECT_EQ(fresh.state, STATE_PLAY);
    EXPECT_EQ(fresh.counter, 0);
    EXPECT_FALSE(fresh.hurry);
    EXPECT_FALSE(fresh.popupOn);
}

TEST_F(GameStateSteps, SettingAndResettingClearTheStepCount)
{
    currentPlay.gameState.counter = 17;
    currentPlay.gameState.hurry = true;
    currentPlay.gameState.popupOn = true;
    // setGameState clears the counter but keeps hurry. resetGameState clears the counter, hurry
    // and the popup but keeps the state.
    setGameState(currentPlay.gameState, STATE_DYING);
    EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
    EXPECT_EQ(currentPlay.gameState.counter, 0);
    EXPECT_TRUE(currentPlay.gameState.hurry);

    currentPlay.gameState.counter = 5;
    resetGameState(currentPlay.gameState);
    EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
    EXPECT_EQ(currentPlay.gameState.counter, 0);
    EXPECT_FALSE(currentPlay.gameState.hurry);
    EXPECT_FALSE(currentPlay.gameState.popupOn);
}

TEST_F(GameStateSteps, IntroLastsTwoSeconds)
{
    setGameState(currentPlay.gameState, STATE_INTRO);
    // The switch comes on step 120, which is two seconds at 60 steps a second.
    stepState(119);
    EXPECT_EQ(currentPlay.gameState.state, STATE_INTRO);
    stepState(1);
    EXPECT_EQ(currentPlay.gameState.state, STATE_PLAY);
    stepState(500);
    EXPECT_EQ(currentPlay.gameState.state, STATE_PLAY);
    EXPECT_EQ(script.polls, 0);
}

// What the end of the dying phase leads to, by mode and balls left.
TEST_F(GameStateSteps, DyingEndsAfter100StepsByModeAndBallsLeft)
{
    struct Case {
        const char* name;
        bool training;
        int32_t mode;
        int32_t livesBefore;
        int32_t livesAfter;
        int32_t stateAfter;
        bool quit;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> restart = {"fadeWorldToBlack", "fadeInFromBlack"};
    // Only a non-training game loses a ball. The last ball leads to game over with no fades.
    // Playback and recording stay in dying and ask to quit, and recording also asks for the demo
    // name and a fade out.
    const Case cases[] = {
        {"game, balls left", false, INPUT_PLAY, 3, 2, STATE_PLAY, false, restart},
        {"game, last ball", false, INPUT_PLAY, 1, 0, STATE_GAME_OVER, false, {}},
        {"training", true, INPUT_PLAY, 99, 99, STATE_PLAY, false, restart},
        {"playback", true, INPUT_PLAYBACK, 99, 99, STATE_DYING, true, {"fadeWorldToBlack"}},
        {"recording", true, INPUT_RECORD, 99, 99, STATE_DYING, true, {"fadeWorldToBlack", "nameDemo 1", "fadeOut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state, so an earlier case's quit request and state do not
        // carry over.
        resetPlayState();
        asked.clear();
        currentPlay.trainingMode = c.training;
        currentPlay.inputMode = c.mode;
        currentPlay.progress.lives = c.livesBefore;
        setGameState(currentPlay.gameState, STATE_DYING);

        // Through step 99, no lives, state or sequences change.
        stepState(99);
        EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
        EXPECT_EQ(currentPlay.progress.lives, c.livesBefore);
        EXPECT_TRUE(askedFor().empty());

        stepState(1);
        EXPECT_EQ(currentPlay.progress.lives, c.livesAfter);
        EXPECT_EQ(currentPlay.gameState.state, c.stateAfter);
        EXPECT_EQ(currentPlay.quitRequested, c.quit);
        EXPECT_EQ(askedFor(), c.shown);
        // The sequences run outside the step.
        EXPECT_EQ(script.polls, 0);
        // An ended demo attempt hands the controls back to the player.
        EXPECT_EQ(currentPlay.inputMode, c.quit ? INPUT_PLAY : c.mode);
        // A new state restarts its own count from 0.
        if (c.stateAfter != STATE_DYING) {
            EXPECT_EQ(currentPlay.gameState.counter, 0);
        }
    }
}

TEST_F(GameStateSteps, GameOverShowsFor200StepsThenFadesOnce)
{
    // With one ball, dying ends in game over at step 100.
    currentPlay.progress.lives = 1;
    setGameState(currentPlay.gameState, STATE_DYING);
    stepState(100);
    ASSERT_EQ(currentPlay.gameState.state, STATE_GAME_OVER);
    // 199 steps plus 1 makes the 200 game-over steps.
    stepState(199);
    EXPECT_FALSE(currentPlay.quitRequested);
    EXPECT_TRUE(askedFor().empty());
    stepState(1);
    EXPECT_TRUE(currentPlay.quitRequested);
    EXPECT_EQ(askedFor(), (std::vector<std::string>{"fadeWorldToBlack"}));
    EXPECT_EQ(currentPlay.gameState.state, STATE_GAME_OVER);
}

TEST_F(GameStateSteps, PopupRisesHalfAPixelAStepFor45Steps)
{
    // popupX is truncated from 100.9 to 100, while popupY keeps its fraction.
    startOneUpPopup(currentPlay.gameState, 100.9f, 50.25f);
    EXPECT_EQ(currentPlay.gameState.popupX, 100);
    EXPECT_EQ(currentPlay.gameState.popupY, 50.25f);
    stepState(44);
    EXPECT_TRUE(currentPlay.gameState.popupOn);
    // 44 steps at 0.5 each give 22. The 45th step reaches 22.5 and ends the popup, and after that
    // it no longer moves.
    EXPECT_EQ(currentPlay.gameState.popupY, 50.25f - 22.0f);
    stepState(1);
    EXPECT_FALSE(currentPlay.gameState.popupOn);
    EXPECT_EQ(currentPlay.gameState.popupY, 50.25f - 22.5f);
    stepState(10);
    EXPECT_EQ(currentPlay.gameState.popupY, 50.25f - 22.5f);

    // A second popup starts again at the new place, also mid-flight.
    startOneUpPopup(currentPlay.gameState, 10, 10);
    stepState(30);
    // -3.5 truncates toward zero to -3. popupSteps restarts at 0, so the popup again lasts a full
    // 45 steps.
    startOneUpPopup(currentPlay.gameState, -3.5f, 200);
    EXPECT_EQ(currentPlay.gameState.popupX, -3);
    EXPECT_EQ(currentPlay.gameState.popupSteps, 0);
    stepState(44);
    EXPECT_TRUE(currentPlay.gameState.popupOn);
}

TEST_F(GameStateSteps, PopupMovesInEveryStateButAtTheEndOfADemoAttempt)
{
    currentPlay.trainingMode = true;
    currentPlay.inputMode = INPUT_RECORD;
    currentPlay.progress.lives = 99;
    setGameState(currentPlay.gameState, STATE_DYING);
    // The popup starts at step 98 and moves to 99.5 on step 99. Step 100 ends the recorded attempt
    // without moving it, so popupSteps stays 1.
    stepState(98);
    startOneUpPopup(currentPlay.gameState, 0, 100);
    stepState(1);
    EXPECT_EQ(currentPlay.gameState.popupY, 99.5f);
    stepState(1);
    ASSERT_TRUE(currentPlay.quitRequested);
    EXPECT_EQ(currentPlay.gameState.popupY, 99.5f);
    EXPECT_EQ(currentPlay.gameState.popupSteps, 1);
}

} // namespace
