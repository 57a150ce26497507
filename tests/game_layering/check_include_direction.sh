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

# The folder a path under the game folder belongs to; the top level is the
# main loop.
folder_of() {
    case $1 in
    */*) echo "${1%%/*}" ;;
    *) echo main ;;
    esac
}
rank_of() {
    if [ "$1" = main ]; then
        echo $top
    else
        echo "${rank[$1]:-}"
    fi
}

status=0
while IFS= read -r file; do
    relative=${file#"$game"/}
    own=$(folder_of "$relative")
    own_rank=$(rank_of "$own")
    if [ -z "$own_rank" ]; then
        echo "$relative: the folder $own has no place in the order ${order[*]}"
        status=1
        continue
    fi
    while IFS=: read -r line included; do
        # A name the compiler finds beside the file belongs to the file's folder.
        if [ -f "$(dirname "$file")/$included" ]; then
            resolved=$(realpath -m --relative-to="$game" "$(dirname "$file")/$included")
        else
            resolved=$included
        fi
        target=$(folder_of "$resolved")
        target_rank=$(rank_of "$target")
        [ "$target" = main ] && [ ! -f "$game/$resolved" ] && continue
        if [ -z "$target_rank" ]; then
            [ -f "$game/$resolved" ] || continue
            echo "$relative:$line: includes $included from a folder outside the order"
            status=1
        elif [ "$target_rank" -gt "$own_rank" ]; then
            echo "$relative:$line: $own includes $included from $target"
            status=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find "$game" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
