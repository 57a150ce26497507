#!/usr/bin/env bash
# On the current display: ./run.sh in CHECKOUT until the launcher shows,
# "Launch Pomrel", then the started game build is left through the main
# menu's Exit once it has loaded. run.sh's output goes to RUN_LOG.
# Usage: launch_and_leave.sh CHECKOUT RUN_LOG
set -euo pipefail
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../support/game_keys.sh"

checkout=$1
run_log=$2
game_folder=$checkout/build/pomrel
run_pid=
game_pid=
cleanup() {
  [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null || true
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$run_log" "$game_folder/pomrel.log"; do
    [ -f "$log" ] && { echo "--- $log (end):" >&2; tail -n 30 "$log" >&2; }
  done
  exit 1
}

# A real window on this display, whatever platform the unit tests use.
export QT_QPA_PLATFORM=xcb
(cd "$checkout" && exec ./run.sh) >"$run_log" 2>&1 &
run_pid=$!
# The build comes first, so the launcher may take minutes to appear.
window=
while [ -z "$window" ]; do
  kill -0 "$run_pid" 2>/dev/null || fail "./run.sh ended without showing the launcher"
  sleep 1
  window=$(xdotool search --onlyvisible --name '^POMREL v1\.1 Loader' 2>/dev/null | head -n 1) || true
done
# The middle of "Launch Pomrel", in window coordinates (a fixed layout).
sleep 0.5
xdotool mousemove --window "$window" 92 272 click 1
for _ in $(seq 100); do
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.1
done
status=0
wait "$run_pid" || status=$?
run_pid=
[ "$status" -eq 0 ] || fail "the launcher ended with status $status"

# The launcher does not wait for the game; it is found by its path.
for _ in $(seq 100); do
  game_pid=$(pgrep -f -- "^$game_folder/BIN/PMR11_" | head -n 1) && break
  sleep 0.1
done
[ -n "$game_pid" ] || fail "the launcher started no game build"
for _ in $(seq 300); do
  grep -q -- '--- Done Loading ---' "$game_folder/pomrel.log" 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before loading was done"
  sleep 0.1
done
# Without a window manager keys go to the window under the pointer.
xdotool mousemove 100 100
leave_through_exit "$game_pid"
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not end through Exit"; fi
game_pid=
echo "ok: ./run.sh showed the launcher, which started a game that ended through Exit"
