#!/bin/bash
# Play decides and the screens show: nothing in game/play includes a screen,
# the headers of the step's state hold no graphics-library type, so that
# play can run, be saved and be compared without a display, and the sources
# of the step take no tick, read no key, play no sound, show no sequence and
# read no file: the loop does all that with what the step reports. A file of
# either list, or a header that one includes, that cannot be found fails the
# check: a renamed file must not drop out of it unseen.
# Usage: check_play_layering.sh <game source folder> [--state HEADER ...] [--step SOURCE ...]
# Both lists default to the game's own; the self-test names others.
set -u
game=${1%/}
shift
root=$game/..
status=0

state_headers=()
step_sources=()
list=
for argument in "$@"; do
    case $argument in
    --state | --step) list=$argument ;;
    *) if [ "$list" = --state ]; then state_headers+=("$argument"); else step_sources+=("$argument"); fi ;;
    esac
done

screens=$(cd "$game" && grep -rlE '#include "screens/' play 2>/dev/null | sort || true)
for file in $screens; do
    echo "$file includes a screen"
    status=1
done

if [ ${#state_headers[@]} -eq 0 ] && [ ${#step_sources[@]} -eq 0 ]; then
    state_headers=(play/play_state.h play/ball.h play/game_object.h play/particles.h play/game_state.h
                   play/play_globals.h play/play_controls.h play/play_intents.h play/step_outcome.h
                   play/step_events.h play/play_step.h play/play_sequences.h play/headless_play.h
                   play/stage_enemies.h play/stage_restart.h data/map.h data/map_items.h data/anim_groups.h
                   data/cell_grid.h data/box.h data/statistics.h platform/random_numbers.h
                   resources/anim_player.h)
    step_sources=(play/play_step.cpp play/play_controls.cpp play/stage_clock.cpp play/motion.cpp
                  play/tile_probe.cpp play/tile_contact.cpp play/bonus_pickup.cpp play/enemy_contact.cpp
                  play/enemy_think.cpp play/enemy_respawn.cpp play/object_death.cpp play/camera.cpp
                  play/map_anims.cpp play/game_state.cpp play/game_state_step.cpp play/stage_restart.cpp
                  play/step_events.cpp play/ball.cpp)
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

# What only the loop may do: the graphics library, keys, the timer's ticks,
# sounds and songs, the sequences shown, files.
reaches_out='#include <allegro|\bKEY_|currentInput|takeTick|tickCounter|playSample|stageSong|playSequences|loadMap|readFile|fopen|\bBITMAP\b'
for source in "${step_sources[@]}"; do
    if [ ! -f "$game/$source" ]; then
        echo "$source (a source of the step) is not there"
        status=1
        continue
    fi
    grep -nE "$reaches_out" "$game/$source" | while IFS=: read -r line text; do
        echo "$source:$line: the step reaches outside itself: ${text#"${text%%[![:space:]]*}"}"
    done | grep . && status=1
done
exit $status
