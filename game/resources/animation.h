// Animated pictures: a strip of equal cells in one bitmap, played by an
// AnimPlayer (resources/anim_player.h) according to an AnimationList read
// from an ".ANM" file (resources/animation_list.h).
#pragma once

#include "resources/anim_player.h"
#include "resources/animation_list.h"

#include <allegro.h>

#include <cstddef>
#include <cstdint>

// What a player is bound to. Bindings are kept for the whole run, one for
// each different combination asked for, so that an index stays valid.
struct AnimBinding {
    const AnimationList* list = nullptr; // not owned
    BITMAP* sheet = nullptr;             // not owned
    BITMAP* target = nullptr;

    bool operator==(const AnimBinding&) const = default;
};

// Binds the player and stops it; row, sequence, frame and ticksLeft stay.
void setAnim(AnimPlayer& player, const AnimationList* list, BITMAP* sheetBitmap, BITMAP* targetBitmap,
             int32_t cellWidth, int32_t cellHeight);
// What the player is bound to; all null while unbound.
AnimBinding bindingOf(const AnimPlayer& player);
// How many bindings are kept: the index the next new one gets.
std::size_t animBindingCount();
// Forgets every binding, as a fresh process holds none; players bound
// before must be bound again (a reset of the whole game rebuilds them all).
void resetAnimBindings();
