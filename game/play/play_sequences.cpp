#include "play/play_sequences.h"

#include <utility>

PlaySequences PlaySequences::silent()
{
    PlaySequences table;
    table.fadeWorldToBlack = [] {};
    table.fadeInFromBlack = [] {};
    table.fadeOut = [] {};
    table.clearFanfare = [] {};
    table.unlockNotice = [](int32_t) {};
    table.extraStagesNotice = [] {};
    table.ending = [] {};
    table.nameDemo = [](int32_t) {};
    table.pause = [] {};
    table.exitQuestion = [] { return false; };
    return table;
}

PlaySequences playSequences = PlaySequences::silent();

PlaySequencesInUse::PlaySequencesInUse(PlaySequences table) : before(std::move(playSequences))
{
    playSequences = std::move(table);
}

PlaySequencesInUse::~PlaySequencesInUse() { playSequences = std::move(before); }
