// The sequences of an animation, read from an ".ANM" file: for each
// sequence its frames (a cell of the picture strip and a duration in logic
// steps; a duration of 0 stops the animation on its frame) and where it goes
// on after its last frame.
#pragma once

#include <cstdint>
#include <vector>

struct AnimFrame {
    int32_t duration = 0; // steps
    int32_t cell = 0;     // column in the strip
};

struct AnimSequence {
    int32_t frameCount = 0;
    std::vector<AnimFrame> frames;
    int32_t loopTo = 0; // -1: go on with sequence `next`
    int32_t next = 0;
};

class AnimationList {
public:
    AnimationList() = default;
    ~AnimationList() { destroyAnimationList(); }

    // Reads the file at path (relative to the working directory, no folder put
    // in front). A missing or damaged file is logged, shown in a message box
    // and leaves the list as it was.
    bool loadAnimation(const char* path);
    void freeAnimationList();
    // What the destructor does; it makes no graphics call, so the global lists
    // can go after the graphics library has been shut down.
    void destroyAnimationList() { freeAnimationList(); }

    // The sequence s when it exists and has frames, else null.
    const AnimSequence* playableSequence(int32_t s) const;

    int32_t sequenceCount = 0;
    std::vector<AnimSequence> sequences;
    bool loaded = false;
};

extern AnimationList goldAnim;
extern AnimationList cupAnim;
extern AnimationList enemyAnims[2];
extern AnimationList defaultAnim;
extern AnimationList ballAnim;
