// Placeholder until the animation lists and players land.
#include "resources/animation.h"

AnimationList goldAnim, cupAnim, enemyAnims[2], defaultAnim, ballAnim;

bool AnimationList::loadAnimation(const char*) { return false; }

void AnimationList::freeAnimationList()
{
    for (int32_t i = 0; i < sequenceCount && sequences; ++i)
        delete[] sequences[i].frames;
    delete[] sequences;
    sequences = nullptr;
    sequenceCount = 0;
}

void AnimPlayer::setAnim(AnimationList* list, BITMAP* s, BITMAP* t, int32_t w, int32_t h)
{
    anims = list;
    sheet = s;
    target = t;
    cellW = w;
    cellH = h;
    running = false;
}

void AnimPlayer::playAnim(int32_t) {}
void AnimPlayer::stepAnim() {}
void AnimPlayer::drawAnim(int32_t, int32_t) {}
