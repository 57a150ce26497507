#!/usr/bin/env bash
# Starts a game build in a copy of the installed game folder, with a sound
# device that plays into nothing, and presses no key until loading is done:
# a loader that failed would show a message screen and wait for one. Then
# the main menu's Exit ends the game, and its log must not hold a single
# "Unable to".
# Usage: run_installed_game.sh path/to/PMR11_xxx path/to/game-folder
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../support/game_keys.sh"

program=$(realpath "$1")
source_folder=$(realpath "$2")
name=$(basename "$program")

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($name): $*" >&2
  [ -f "$work/game/pomrel.log" ] && sed 's/\r$//' "$work/game/pomrel.log" | grep -v '^ *Pos: ' >&2
  exit 1
}

cp -r "$source_folder" "$work/game"
rm -rf "$work/game/BIN"
mkdir "$work/allegro"
printf '[sound]\nalsa_device = null\n' >"$work/allegro/allegro.cfg"

cd "$work/game"
ALLEGRO="$work/allegro" "$program" 2>"$work/stderr" &
game_pid=$!

for _ in $(seq 300); do
  grep -q -- '--- Done Loading ---' pomrel.log 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "ended before loading was done"
  sleep 0.1
done
grep -q -- '--- Done Loading ---' pomrel.log || fail "loading did not finish without a key: a message screen is waiting"

window=$(xdotool search --name '^Pomrel$' 2>/dev/null | head -n1)
[ -n "$window" ] || fail "no window titled Pomrel"
xdotool mousemove --window "$window" 10 10
leave_through_exit "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "exit status $status"

if grep -a -n "Unable to" pomrel.log; then fail "the log reports something missing"; fi
echo "ok: $name loads the installed data"
