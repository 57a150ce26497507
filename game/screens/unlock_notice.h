// The "Unlocked" notice for a group that a game has opened: the group's name
// zooming in and out twice over the frozen picture.
#pragma once

#include <cstdint>

void showUnlocked(int32_t group);
