// The rows of the training stage list.
#pragma once

#include "screens/menu.h"

// One row per open stage of the loaded set, in stage order: the stage's name,
// a blank, then "$D " when all its gold was taken and "$A" when its cup was.
// Each row keeps its stage index in `value`.
void fillStageList(Menu& menu);
