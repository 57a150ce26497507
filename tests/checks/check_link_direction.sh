#!/bin/bash
# The game's folders depend one way at link time too: platform <- resources <-
# data <- play <- screens <- the main loop. No object of a folder may need a
# symbol that only a folder to its right defines (an include can be avoided
# by a declaration of one's own; a link cannot).
# Usage: check_link_direction.sh <folder of the game library's objects> [object...]
# The objects the library is built from are named after the folder; without
# them every object under the folder counts, stale ones from moved sources too.
set -u
objects=${1%/}
shift
order=(platform resources data play screens main)

# Sets `folder` to the game folder an object belongs to.
folder_of() {
    local relative=${1#"$objects"/}
    relative=${relative#./}
    case $relative in
    */*) folder=${relative%%/*} ;;
    *) folder=main ;;
    esac
}

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(find "$objects" -name '*.o' | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "no objects under $objects"
    exit 1
fi

declare -A rank
for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
done

# Each symbol by the leftmost folder that defines it: an inline function or a
# vtable that several folders emit is theirs to use wherever it lies.
declare -A definedIn
for file in "${files[@]}"; do
    folder_of "$file"
    while read -r symbol; do
        known=${definedIn[$symbol]:-}
        if [ -z "$known" ] || [ "${rank[$folder]}" -lt "${rank[$known]}" ]; then
            definedIn[$symbol]=$folder
        fi
    done < <(nm --defined-only -g "$file" | awk 'NF == 3 {print $3}')
done

status=0
for file in "${files[@]}"; do
    folder_of "$file"
    own=$folder
    while read -r symbol; do
        where=${definedIn[$symbol]:-}
        [ -n "$where" ] || continue
        if [ "${rank[$where]}" -gt "${rank[$own]}" ]; then
            echo "${file#"$objects"/}: $own needs $(echo "$symbol" | c++filt) from $where"
            status=1
        fi
    done < <(nm -u "$file" | awk '{print $2}')
done
exit $status
