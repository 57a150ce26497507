#!/bin/bash
# The game's folders depend one way: platform <- resources <- data <- play <-
# screens <- the main loop (the files at the top of the game folder and the
# build configurations). A file may include its own folder, the folders to
# its left and common/; anything else is reported with its line.
# Usage: check_include_direction.sh <game source folder>
set -u
game=${1%/}
order=(platform resources data play screens)
declare -A rank=([common]=-1)
for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
done
top=${#order[@]}
rank[configs]=$top
rank[main]=$top

# Sets `folder` to the folder a path under the game folder belongs to, and
# `place` to its place in the order (empty for a folder outside it). The top
# level is the main loop.
place_of() {
    case $1 in
    */*) folder=${1%%/*} ;;
    *) folder=main ;;
    esac
    place=${rank[$folder]:-}
}

status=0
while IFS= read -r file; do
    relative=${file#"$game"/}
    place_of "$relative"
    own=$folder
    own_place=$place
    if [ -z "$own_place" ]; then
        echo "$relative: the folder $own has no place in the order ${order[*]}"
        status=1
        continue
    fi
    beside=${file%/*}
    while IFS=: read -r line included; do
        # A name the compiler finds beside the file is taken from there.
        if [ -f "$beside/$included" ]; then
            resolved=$(realpath -m --relative-to="$game" "$beside/$included")
        else
            resolved=$included
        fi
        place_of "$resolved"
        # A name outside the game folder (another library's header, or one
        # the compiler will refuse anyway) is not the game's to order.
        if [ "$folder" = main ] || [ -z "$place" ]; then
            [ -f "$game/$resolved" ] || continue
        fi
        if [ -z "$place" ]; then
            echo "$relative:$line: includes $included from a folder outside the order"
            status=1
        elif [ "$place" -gt "$own_place" ]; then
            echo "$relative:$line: $own includes $included from $folder"
            status=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find "$game" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
