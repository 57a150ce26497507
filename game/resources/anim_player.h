// The player of an animation: which sequence and frame it shows and for how
// many more steps. It names what it plays by the index of a binding (a list,
// the picture strip it is drawn from and the picture it is drawn into, see
// resources/animation.h), so that the state of play holds numbers only and
// can be copied, saved and compared.
#pragma once

#include "resources/animation_list.h"

#include <cstdint>

inline constexpr int32_t kNoAnimBinding = -1;

class AnimPlayer {
public:
    // Starts sequence s at frame 0, unless s is already running. Requests the
    // bound list cannot play (not loaded, no such sequence, no frames) are ignored.
    void playAnim(int32_t s);
    void stepAnim();
    // Draws the current cell with its top-left corner at (x, y), masked,
    // whether or not the player runs. Draws nothing while unbound or when the
    // current sequence or frame does not exist in the bound list.
    void drawAnim(int32_t x, int32_t y) const;
    // The list it plays; null while unbound.
    const AnimationList* list() const;

    int32_t binding = kNoAnimBinding;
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
