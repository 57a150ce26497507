// The hand-made menus that end on a choice: the main menu, the New Game menu
// and the group list. They restart the frame-rate measurement on entry,
// confirm with the gold sound and draw their rows at x 140 from y 140.
#pragma once

#include <functional>
#include <optional>
#include <vector>

struct ChoiceMenuHooks {
    // After the actions and before the cursor in each step.
    std::function<void()> step;
    // What goes between the backdrop and the rows; the plain logo when empty.
    std::function<void()> drawDecoration;
};

// The confirmed row, or `backResult` on the back action; without one, back
// does nothing.
int runChoiceMenu(const std::vector<const char*>& rows, std::optional<int> backResult,
                  const ChoiceMenuHooks& hooks = {});
