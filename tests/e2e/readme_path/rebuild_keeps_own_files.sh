#!/usr/bin/env bash
# A rebuild after changed sources rewrites only the game-folder files whose
# made bytes changed: a song and a backdrop that a player replaced stay as
# the player left them even though their generators ran again (their sources
# touched, a comment added elsewhere), and a data file whose source really
# changed is updated.
# Usage: rebuild_keeps_own_files.sh CHECKOUT   (a copy whose build/ holds a
# built game folder; its sources and game folder are changed)
set -euo pipefail
checkout=$1
game_folder=$checkout/build/pomrel
made=$checkout/build/game_data
jobs=${POMREL_JOBS:-$(nproc)}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

own=$checkout/own_files
mkdir -p "$own"
printf 'a song of my own' >"$own/WANDER.IT"
printf 'a picture of my own' >"$own/BG02.BMP"
cp "$own/WANDER.IT" "$game_folder/MUSIC/WANDER.IT"
cp "$own/BG02.BMP" "$game_folder/BITMAP/BG/BG02.BMP"
# Sources whose made bytes stay the same: the generators run again all the same.
touch "$checkout/assets/songs/wander.txt" "$checkout/assets/bitmaps/ball.pix"
echo "; a comment of my own" >>"$checkout/assets/data/ENEMY01.ANM.txt"
# A source whose made bytes change: one more item at the end.
echo "7" >>"$checkout/assets/data/EXIT.ANM.txt"
old_exit=$(cksum <"$game_folder/DATA/EXIT.ANM")

cmake --build "$checkout/build" --target game_folder -j "$jobs" >"$checkout/rebuild.log" 2>&1 ||
  fail "the rebuild failed (see $checkout/rebuild.log)"

for path in MUSIC/WANDER.IT BITMAP/BG/BG02.BMP; do
  cmp -s "$own/${path##*/}" "$game_folder/$path" || fail "the rebuild put back $path"
done
[ "$(cksum <"$game_folder/DATA/EXIT.ANM")" != "$old_exit" ] || fail "DATA/EXIT.ANM was not made again"
cmp -s "$made/DATA/EXIT.ANM" "$game_folder/DATA/EXIT.ANM" || fail "the changed DATA/EXIT.ANM did not reach the game folder"
echo "ok: the rebuild kept the replaced files and updated the changed one"
