#!/bin/bash
# Play decides and the screens show: nothing in game/play includes a screen,
# and the records that a play step changes hold no graphics-library type, so
# that play can run, be saved and be compared without a display.
# Usage: check_play_layering.sh <game source folder>
set -u
game=$1
status=0

screens=$(grep -rlE '#include "screens/' "$game/play" || true)
if [ -n "$screens" ]; then
    echo "play includes screens:" $screens
    status=1
fi

# The headers of the step's state, with every header of the game that they
# include, followed to the end.
state_headers=(play/ball.h data/game_object.h data/map_items.h data/anim_groups.h play/particles.h play/game_state.h
               play/play_globals.h play/play_controls.h play/play_sequences.h play/headless_play.h
               platform/random_numbers.h)
declare -A seen=()
follow() {
    local header=$1
    [ -n "${seen[$header]:-}" ] && return
    seen[$header]=1
    local included
    for included in $(sed -n 's/^#include "\(.*\)"/\1/p' "$game/$header"); do
        [ -f "$game/$included" ] && follow "$included"
    done
}
for header in "${state_headers[@]}"; do
    follow "$header"
done
for header in "${!seen[@]}"; do
    if grep -qE '#include <allegro|\bBITMAP\b|\bPALETTE\b|\bSAMPLE\b' "$game/$header"; then
        echo "$header is part of the step's state and names the graphics library"
        status=1
    fi
done
exit $status
