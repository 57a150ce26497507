// The short read of a stage set that the stage-set list shows for each file.
#pragma once

#include <cstdint>

struct StageSetInfo {
    char title[80] = {};
    char author[80] = {};
    int32_t stageCount = 0;
};

// Fills info from the first three items of "DATA\" + name, as stored; the
// groups are not read. A file that ends within them gives 0 and empty texts
// for what is missing. False, with a message box, when the file is missing;
// then info is left as it was.
bool readStageSetInfo(const char* name, StageSetInfo& info);
