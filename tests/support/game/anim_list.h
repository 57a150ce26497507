// An animation list built in memory: `count` sequences of one frame each that
// keep running (duration 10, looping), so the sequence a player shows is
// always the last one started.
#pragma once

#include "resources/animation.h"

inline void fillRunningList(AnimationList& list, int32_t count)
{
    list.freeAnimationList();
    list.sequenceCount = count;
    list.sequences.resize(std::size_t(count));
    for (AnimSequence& s : list.sequences) {
        s.frameCount = 1;
        s.frames = {AnimFrame{10, 0}};
        s.loopTo = 0;
        s.next = 0;
    }
    list.loaded = true;
}
