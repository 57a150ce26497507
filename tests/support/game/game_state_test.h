// The base of the game's fixtures: before each test every piece of the
// game's state is as a fresh process holds it, whatever the test before left
// behind. `Base` is the fixture it builds on (a scratch folder, or none).
#pragma once

#include "state_reset.h"

#include <gtest/gtest.h>

template <typename Base = ::testing::Test>
class GameStateTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        resetAllGameState();
    }
};
