#!/usr/bin/env bash
# Starts one game build in an empty working directory on the current display,
# leaves it through the main menu's Exit and checks the window size, the exit
# status and the log.
# Usage: run_build.sh path/to/PMR11_xxx
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../support/game_keys.sh"

program=$(realpath "$1")
name=$(basename "$program")
config=${name#PMR11_}          # e.g. HP8
res=${config:0:1} method=${config:1:1} depth=${config:2}
if [ "$res" = H ]; then width=640 height=480; else width=320 height=240; fi
if [ "$method" = P ]; then rendering=PAGEFLIP; else rendering=DOUBLEBUFFER; fi

# A caller that starts a build more than once in one folder names it in
# POMREL_WORK_FOLDER; that folder is kept.
work=${POMREL_WORK_FOLDER:-$(mktemp -d)}
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${POMREL_WORK_FOLDER:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($name): $*" >&2
  [ -s "$work/stderr" ] && { echo "--- stderr:" >&2; cat "$work/stderr" >&2; }
  [ -f "$work/pomrel.log" ] && { echo "--- pomrel.log:" >&2; grep -v '^ *Pos: ' "$work/pomrel.log" >&2 || true; }
  exit 1
}

cd "$work"
"$program" 2>"$work/stderr" &
game_pid=$!

# The window is titled before anything is loaded.
window=
for _ in $(seq 200); do
  window=$(xdotool search --name '^Pomrel$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "ended before its window showed"
  sleep 0.05
done
[ -n "$window" ] || fail "no window titled Pomrel"

# Without a window manager the key goes to the window under the pointer. The
# game polls the key state, so a key is held for a moment. In an empty folder
# every loader reports its missing file on a message screen that waits for a
# key: F2, the record action, closes each of them until loading is done
# (F2 does nothing in the menus that follow).
xdotool mousemove --window "$window" 10 10
for _ in $(seq 100); do
  grep -q -- '--- Done Loading ---' pomrel.log 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "ended before loading was done"
  xdotool keydown F2
  sleep 0.1
  xdotool keyup F2
  sleep 0.1
done
grep -q -- '--- Done Loading ---' pomrel.log || fail "loading did not finish"

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "${width}x${height}" ] || fail "window is $geometry, expected ${width}x${height}"

# The main loop runs once loading and the title animation (which reads no
# keys) are done.
leave_through_exit "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"

log=pomrel.log
# Every line ends with CR LF.
if grep -q -v $'\r$' "$log"; then fail "a log line does not end with CR LF"; fi
mapfile -t lines < <(sed 's/\r$//' "$log")

banner=("*********************" "POMREL is starting up" "Version is 1.1" "*********************" "--- Starting up ---")
for i in "${!banner[@]}"; do
  [ "${lines[$i]}" = "${banner[$i]}" ] || fail "banner line $((i + 1)) is '${lines[$i]}'"
done
[ "${lines[-1]}" = "--- Done cleaing up ---" ] || fail "last line is '${lines[-1]}'"

expected=(" Using ${width}x${height} $rendering rendering" " Using $depth bit colormode")
if [ "$depth" = 8 ]; then
  expected+=(" Creating colortable ...")
  for n in $(seq 0 255); do expected+=(" Pos: $n"); done
  expected+=(" ... Done")
fi
expected+=(" Started Allegro" " Setting switchMode" " Detecting joystick" " Starting fMod" " Starting gameTimer"
  " Loading Font" " Loading SoundEffects" " Loading StageSet: DEFAULT.STG" "  Error loading stage set!" " Loading Graphics" "--- Done Loading ---"
  "Stopping gameTimer" "--- Cleaning up ---" " Destroying Font" " Stopping fMod" " Stopping Allegro")
if [ "$method" = P ]; then
  expected+=("  Destroying Pages")
else
  expected+=("  Destroying virtualscreen" "  Destroying vscreen")
fi
expected+=("  Removing keyboard" "  Removing timer" "  Removing joystick" "  Return to GFX_TEXT mode" "  allegro_exit();"
  "--- Done cleaing up ---")

# The expected lines must appear in this order; other lines may come between.
next=0
for line in "${lines[@]:5}"; do
  [ "$next" -lt "${#expected[@]}" ] || break
  [ "$line" = "${expected[$next]}" ] && next=$((next + 1))
done
[ "$next" -eq "${#expected[@]}" ] || fail "log line '${expected[$next]}' missing or out of order"

# Callers that check more of the log ask for a copy of it.
[ -z "${POMREL_KEEP_LOG:-}" ] || cp "$log" "$POMREL_KEEP_LOG"
echo "ok: $name"
