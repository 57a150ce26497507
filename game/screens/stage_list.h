// The rows of the training stage list and of the stage-set list.
#pragma once

#include "screens/menu.h"

// One row per open stage of the loaded set, in stage order: the stage's name,
// a blank, then "$D " when all its gold was taken and "$A" when its cup was.
// Each row keeps its stage index in `value`.
void fillStageList(Menu& menu);

// The stage-set list's description of "DATA\" + fileName: title, "Author: "
// and author, and the number of levels, on three lines. Title and author are
// cut as needed so that the whole fits the 99 characters of the text helpers
// with the number of levels kept.
const char* stageSetDescription(const char* fileName);
