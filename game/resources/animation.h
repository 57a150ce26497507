// Animated pictures: a strip of equal cells in one bitmap, played by an
// AnimPlayer according to an AnimationList read from an ".ANM" file.
// Durations are logic steps; a duration of 0 stops the animation on its frame.
#pragma once

#include <allegro.h>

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

class AnimPlayer {
public:
    // Binds the player and stops it; row, sequence, frame and ticksLeft stay.
    void setAnim(AnimationList* list, BITMAP* sheetBitmap, BITMAP* targetBitmap, int32_t cellWidth, int32_t cellHeight);
    // Starts sequence s at frame 0, unless s is already running. Requests the
    // bound list cannot play (not loaded, no such sequence, no frames) are ignored.
    void playAnim(int32_t s);
    void stepAnim();
    // Draws the current cell with its top-left corner at (x, y), masked,
    // whether or not the player runs. Draws nothing while unbound or when the
    // current sequence or frame does not exist in the bound list.
    void drawAnim(int32_t x, int32_t y) const;

    AnimationList* anims = nullptr; // not owned
    BITMAP* sheet = nullptr;        // not owned
    BITMAP* target = nullptr;
    int32_t cellW = 0, cellH = 0;
    int32_t row = 0; // y of the strip in the sheet
    int32_t sequence = 0;
    int32_t frame = 0;
    int32_t ticksLeft = 0;
    bool running = false;

private:
    void startSequence(const AnimSequence& s, int32_t number);
    const AnimFrame* currentFrame() const;
};

extern AnimationList goldAnim;
extern AnimationList cupAnim;
extern AnimationList enemyAnims[2];
extern AnimationList defaultAnim;
extern AnimationList ballAnim;
