// How far Continue reaches into the loaded stage set.
#pragma once

#include <cstdint>

// The index of the first group that is not unlocked, over all 99 entries of
// the table; 99 when every entry is. Continue offers the groups before it.
int32_t unlockedGroupCount();
