/*
 * Keeps one pointer to the sequence table in use. It starts at a table whose entries do nothing
 * and whose exit question returns false. A PlaySequencesInUse points it at its own table and
 * restores the previous pointer when destroyed, so nested ones must end in reverse order.
 */
#include "play/play_sequences.h"

PlaySequences PlaySequences::silent()
{
    PlaySequences table;
    table.fadeWorldToBlack = [](const PlayState&) {};
    table.fadeInFromBlack = [](const PlayState&) {};
    table.fadeOut = [] {};
    table.clearFanfare = [](const PlayState&) {};
    table.unlockNotice = [](int32_t) {};
    table.extraStagesNotice = [] {};
    table.ending = [] {};
    table.nameDemo = [](int32_t) {};
    table.pause = [] {};
    table.exitQuestion = [] { return false; };
    table.changeStepRate = [](int) {};
    return table;
}

namespace {

const PlaySequences silentTable = PlaySequences::silent();
const PlaySequences* inUse = &silentTable;

} // namespace

const PlaySequences& playSequences() { return *inUse; }

PlaySequencesInUse::PlaySequencesInUse(const PlaySequences& table) : before(inUse) { inUse = &table; }

PlaySequencesInUse::~PlaySequencesInUse() { inUse = before; }
