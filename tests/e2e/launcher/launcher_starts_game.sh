#!/usr/bin/env bash
# The whole chain on the current display: the launcher program, with full
# screen ticked by a mouse click, starts the real 640x480 double-buffered
# 16-bit build in a fresh game folder; the game reads the settings file the
# launcher wrote, switches to full screen, and at its Exit writes the
# settings back with full screen still set.
# Usage: launcher_starts_game.sh <installed game folder> <data as built>
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../support/game_keys.sh"

installed=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
work=$(mktemp -d)
launcher_pid=
game_pid=

cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/pomrel.log" ] && { echo "--- pomrel.log:" >&2; grep -v '^ *Pos: ' "$work/pomrel.log" >&2 || true; }
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Holds a key for a moment: the game polls the key state.

# The launcher looks for everything beside its own program file, so the
# program is copied into a copy of the data as built, and the game's builds
# are linked. Nothing the launcher or the game writes can reach the
# installed folder, and nothing a player left there is seen.
cp -r "$data/." "$work/"
cp "$installed/Pomrel" "$work/"
rm -rf "$work/BIN"
ln -s "$installed/BIN" "$work/BIN"
game="$work/BIN/PMR11_HD16"
[ -x "$game" ] || fail "no game build at $game"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
# A real window on the test display, whatever platform the unit tests run on.
export QT_QPA_PLATFORM=xcb
"$work/Pomrel" 2>"$work/launcher.stderr" &
launcher_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^POMREL v1\.1 Loader' | head -n 1) ||
  fail "the launcher's window did not appear"
# The dialog has a fixed layout: the Fullscreen box's tick mark and the middle
# of "Launch Pomrel", in window coordinates.
sleep 0.5
xdotool mousemove --window "$window" 158 237 click 1
sleep 0.3
xdotool mousemove --window "$window" 92 272 click 1

launcher_ended() { ! kill -0 "$launcher_pid" 2>/dev/null; }
wait_for 100 launcher_ended || fail "the launcher did not end after Launch"
wait "$launcher_pid" || fail "the launcher ended with an error"
launcher_pid=

numbers() { od -An -v -t d4 "$1" | xargs; }
[ "$(numbers "$work/SETTINGS.DAT")" = "1 1 1 0 1 1" ] ||
  fail "the launcher wrote SETTINGS.DAT as '$(numbers "$work/SETTINGS.DAT")'"
[ "$(numbers "$work/loader.dat")" = "0 0 0" ] || fail "the launcher wrote loader.dat as '$(numbers "$work/loader.dat")'"

# The launcher does not wait for the game; it is found by its unique path.
find_game() { game_pid=$(pgrep -f -- "$game" | head -n 1) && [ -n "$game_pid" ]; }
wait_for 100 find_game || fail "the game build was not started"
[ "$(readlink "/proc/$game_pid/cwd")" = "$work" ] || fail "the game does not run in the game folder"

# Without a window manager keys go to the window under the pointer; this
# point lies in the game's window and in its full-screen window alike. Any
# message screen about missing data is closed with F2, the record action.
xdotool mousemove 300 300
loaded() { grep -q -- '--- Done Loading ---' "$work/pomrel.log" 2>/dev/null; }
for _ in $(seq 150); do
  loaded && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before loading was done"
  press F2
done
loaded || fail "the game did not finish loading"

grep -q 'Loading SETTINGS.DAT' "$work/pomrel.log" || fail "the game did not read its settings"
! grep -q "Can't find SETTINGS.DAT" "$work/pomrel.log" || fail "the game did not find the launcher's settings file"
! grep -q 'Unable to set full screen mode' "$work/pomrel.log" || fail "the game could not switch to full screen"
# In full screen the game's picture sits in a window that covers the screen.
screen_size=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p')
xwininfo -root -tree | grep -q " ${screen_size}+0+0 " || fail "no window covers the ${screen_size} screen"

# Exit writes the settings back, full screen included.
leave_through_exit "$game_pid"
wait_for 50 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end through Exit"
game_pid=
[ "$(numbers "$work/SETTINGS.DAT")" = "1 1 1 0 1 1" ] ||
  fail "the game wrote SETTINGS.DAT as '$(numbers "$work/SETTINGS.DAT")'"

echo "ok: the launcher started PMR11_HD16 in full screen"
