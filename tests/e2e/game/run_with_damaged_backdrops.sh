#!/usr/bin/env bash
# Starts a game build in a copy of the installed game folder whose backdrops
# are all damaged BMP files, each in its own way (sizes that overflow or are
# negative, a huge declared size, a palette beyond its table, a far pixel
# offset, a broken RLE run, a header of another kind, a cut file). The game
# must treat each like a missing picture: it starts, shows its menus, plays
# the first stage of a new game and stays up, and the log names every
# refused picture.
# Usage: run_with_damaged_backdrops.sh path/to/PMR11_xxx path/to/game-folder
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../support/game_keys.sh"

program=$(realpath "$1")
source_folder=$(realpath "$2")
name=$(basename "$program")

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($name): $*" >&2
  [ -s "$work/stderr" ] && { echo "--- stderr:" >&2; cat "$work/stderr" >&2; }
  [ -f "$work/game/pomrel.log" ] && sed 's/\r$//' "$work/game/pomrel.log" | grep -v '^ *Pos: ' >&2
  exit 1
}

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# A BMP file header and info header: data offset, info size, width, height,
# planes, bits, compression, colours.
header() {
  printf 'BM'; le32 0; le32 0; le32 "$1"
  le32 "$2"; le32 "$3"; le32 "$4"; le16 "$5"; le16 "$6"; le32 "$7"
  le32 0; le32 0; le32 0; le32 "$8"; le32 0
}
palette() { head -c 1024 /dev/zero; }

damage() {
  local kind=$1
  case $kind in
    0) header 1078 40 2147483647 240 1 8 0 0; palette; head -c 4000 /dev/zero ;;
    1) header 1078 40 320 -240 1 8 0 0; palette; head -c 4000 /dev/zero ;;
    2) header 54 40 8192 8192 1 24 0 0; head -c 4000 /dev/zero ;;
    3) header 1078 40 320 240 1 8 0 100000; palette; head -c 4000 /dev/zero ;;
    4) header 2147483000 40 320 240 1 8 0 0; palette; head -c 4000 /dev/zero ;;
    5) header 1078 40 16 2 1 8 1 0; palette; printf '\xff\x01\x00\x01' ;;
    6) header 1078 124 320 240 1 8 0 0; palette; head -c 4000 /dev/zero ;;
    7) header 1078 40 320 240 1 8 0 0 >"$work/full"; head -c 30 "$work/full" ;;
  esac
}

cp -r "$source_folder" "$work/game"
rm -rf "$work/game/BIN"
kind=0
for picture in "$work"/game/BITMAP/BG/*; do
  damage $((kind % 8)) >"$picture"
  kind=$((kind + 1))
done
cd "$work/game"
start_game_loaded "$program" "$work"

# Play, New Game, and through whatever screen comes before the stage.
for _ in $(seq 30); do
  grep -q 'Map Loaded Successfully!' pomrel.log && break
  kill -0 "$game_pid" 2>/dev/null || fail "ended in the menus"
  press Return
done
grep -q 'Map Loaded Successfully!' pomrel.log || fail "the first stage did not load"
sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "ended on the stage"

log=$(sed 's/\r$//' pomrel.log)
backdrop=$(grep -o 'Loading background: .*' <<<"$log" | head -n1 | sed 's/^Loading background: //')
[ -n "$backdrop" ] || fail "the stage named no backdrop"
grep -q "Refused picture BITMAP\\\\BG\\\\$backdrop: " <<<"$log" || fail "the log does not name the refused $backdrop"
grep -q "Couldn't load BACKGROUND!" <<<"$log" || fail "the refused backdrop was not reported as missing"
echo "ok: $name plays with damaged backdrops"
