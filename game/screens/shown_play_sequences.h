// The play sequences as the game shows them: each runs its own frames on
// ticks of its own, over the world or a snapshot of the last frame.
#pragma once

#include "play/play_sequences.h"

PlaySequences shownPlaySequences();
