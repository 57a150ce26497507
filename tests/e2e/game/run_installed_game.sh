#!/usr/bin/env bash
# Starts a game build in a copy of the installed game folder, with a sound
# device that plays into nothing, and presses no key until loading is done:
# a loader that failed would show a message screen and wait for one. Then
# the main menu's Exit ends the game, and its log must not hold a single
# "Unable to".
# Usage: run_installed_game.sh path/to/PMR11_xxx path/to/game-folder
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../support/game_keys.sh"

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
cd "$work/game"
start_game_loaded "$program" "$work"
leave_through_exit "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "exit status $status"

if grep -a -n "Unable to" pomrel.log; then fail "the log reports something missing"; fi
echo "ok: $name loads the installed data"
