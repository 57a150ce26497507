#!/bin/bash
# Play decides and the screens show: nothing in game/play includes a screen,
# and the headers of the step's state hold no graphics-library type, so that
# play can run, be saved and be compared without a display. A header of that
# state, or one that it includes, that cannot be found fails the check: a
# renamed file must not drop out of it unseen.
# Usage: check_play_layering.sh <game source folder> [state header ...]
# The state headers default to the game's own; the self-test names others.
set -u
game=${1%/}
shift
root=$game/..
status=0

screens=$(cd "$game" && grep -rlE '#include "screens/' play 2>/dev/null | sort || true)
for file in $screens; do
    echo "$file includes a screen"
    status=1
done

state_headers=("$@")
if [ ${#state_headers[@]} -eq 0 ]; then
    state_headers=(play/play_state.h play/ball.h play/game_object.h play/particles.h play/game_state.h
                   play/play_globals.h play/play_controls.h play/play_sequences.h play/headless_play.h
                   play/stage_enemies.h data/map.h data/map_items.h data/anim_groups.h data/cell_grid.h
                   data/box.h data/statistics.h platform/random_numbers.h resources/anim_player.h)
fi

# Where an include names a file: the game folder, or beside it (common/).
locate() {
    if [ -f "$game/$1" ]; then
        echo "$game/$1"
    elif [ -f "$root/$1" ]; then
        echo "$root/$1"
    fi
}

declare -A seen=()
follow() {
    local header=$1 from=$2
    [ -n "${seen[$header]:-}" ] && return
    seen[$header]=1
    local path
    path=$(locate "$header")
    if [ -z "$path" ]; then
        echo "$header ($from) is not there"
        status=1
        return
    fi
    if grep -qE '#include <allegro|\bBITMAP\b|\bPALETTE\b|\bSAMPLE\b' "$path"; then
        echo "$header ($from) names the graphics library"
        status=1
    fi
    local included
    for included in $(sed -n 's/^#include "\(.*\)"/\1/p' "$path"); do
        follow "$included" "included by $header"
    done
}
for header in "${state_headers[@]}"; do
    follow "$header" "a header of the step's state"
done
exit $status
