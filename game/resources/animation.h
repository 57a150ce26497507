// Placeholder until the animation lists and players land: the shape the map
// binds its tiles, pick-ups and enemies to.
#pragma once

#include <allegro.h>

#include <cstdint>

struct AnimFrame {
    int32_t duration = 0;
    int32_t cell = 0;
};

struct AnimSequence {
    int32_t frameCount = 0;
    AnimFrame* frames = nullptr;
    int32_t loopTo = 0;
    int32_t next = 0;
};

class AnimationList {
public:
    AnimationList() = default;
    AnimationList(const AnimationList&) = delete;
    AnimationList& operator=(const AnimationList&) = delete;
    ~AnimationList() { freeAnimationList(); }

    bool loadAnimation(const char* path);
    void freeAnimationList();

    int32_t sequenceCount = 0;
    AnimSequence* sequences = nullptr;
    bool loaded = false;
};

class AnimPlayer {
public:
    void setAnim(AnimationList* list, BITMAP* sheet, BITMAP* target, int32_t cellW, int32_t cellH);
    void playAnim(int32_t s);
    void stepAnim();
    void drawAnim(int32_t x, int32_t y);

    AnimationList* anims = nullptr;
    BITMAP* sheet = nullptr;
    BITMAP* target = nullptr;
    int32_t cellW = 0;
    int32_t cellH = 0;
    int32_t row = 0;
    int32_t sequence = 0;
    int32_t frame = 0;
    int32_t ticksLeft = 0;
    bool running = false;
};

extern AnimationList goldAnim, cupAnim, enemyAnims[2], defaultAnim, ballAnim;
