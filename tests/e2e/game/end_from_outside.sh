#!/usr/bin/env bash
# Ends a running game build from outside, many times over, in a scratch copy
# of the installed game folder: SIGTERM (and SIGINT once) at varying moments
# after loading must end it as the main menu's Exit does (exit status 0, the
# settings and statistics written, the log's last line written); a signal
# while a loader's message screen waits in an empty folder ends it too, with
# nothing saved (nothing was loaded); and a closed display connection must end
# it without hanging.
# Usage: end_from_outside.sh GAME_FOLDER path/to/PMR11_xxx RUNS
set -euo pipefail

folder=$(realpath "$1")
program=$(realpath "$2")
runs=$3
name=$(basename "$program")

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The builds themselves stay where they are; the game needs only the data.
for entry in "$folder"/*; do
  [ "$(basename "$entry")" = BIN ] || cp -r "$entry" "$work/"
done
cd "$work"

fail() {
  echo "FAIL ($name, run $1): $2" >&2
  [ -s stderr ] && { echo "--- stderr:" >&2; cat stderr >&2; }
  [ -f pomrel.log ] && { echo "--- pomrel.log:" >&2; grep -v '^ *Pos: ' pomrel.log >&2 || true; }
  exit 1
}

start_game() {
  rm -f pomrel.log SETTINGS.DAT
  # Short statistics (7 starts, 3 games cleared) are written back whole.
  printf '\x07\0\0\0\x03\0\0\0' >stats.dat
  "$program" 2>stderr &
  game_pid=$!
  for _ in $(seq 200); do
    grep -q -- '--- Done Loading ---' pomrel.log 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "$1" "ended while loading"
    sleep 0.05
  done
  fail "$1" "loading did not finish"
}

# Waits at most ten seconds for the game to end; its exit status in $status.
wait_for_end() {
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1" "still running ten seconds later (deadlock?)"
  status=0
  wait "$game_pid" || status=$?
  game_pid=
}

for run in $(seq "$runs"); do
  start_game "$run"
  # From the title animation into the main menu; the last run takes SIGINT.
  sleep "0.$(((run * 7) % 10))"
  signal=TERM
  [ "$run" -lt "$runs" ] || signal=INT
  kill -s "$signal" "$game_pid"
  wait_for_end "$run"
  [ "$status" -eq 0 ] || fail "$run" "SIG$signal: exit status $status, expected 0"
  [ "$(stat -c %s SETTINGS.DAT 2>/dev/null)" = 24 ] || fail "$run" "SETTINGS.DAT not written"
  [ "$(stat -c %s stats.dat)" = 40 ] || fail "$run" "stats.dat not written"
  [ "$(od -An -tx1 -j4 -N4 stats.dat | tr -d ' ')" = 03000000 ] || fail "$run" "stats.dat lost its numbers"
  [ "$(tail -n1 pomrel.log)" = $'--- Done cleaing up ---\r' ] || fail "$run" "shutdown log incomplete"
done

# An empty folder: the first loader's message screen waits for a key.
mkdir empty
(cd empty && exec "$program" 2>../stderr) &
game_pid=$!
for _ in $(seq 200); do
  grep -q 'Loading Font' empty/pomrel.log 2>/dev/null && break
  sleep 0.05
done
sleep 0.5
kill -s TERM "$game_pid"
wait_for_end while-loading
[ "$status" -eq 0 ] || fail while-loading "exit status $status, expected 0"
[ ! -e empty/SETTINGS.DAT ] && [ ! -e empty/stats.dat ] || fail while-loading "saved files that were never loaded"
[ "$(tail -n1 empty/pomrel.log)" = $'--- Done cleaing up ---\r' ] || fail while-loading "shutdown log incomplete"

start_game lost-display
window=$(xdotool search --name '^Pomrel$' | head -n1)
xdotool windowkill "$window"
wait_for_end lost-display
[ "$status" -ne 0 ] || fail lost-display "a lost display ended with status 0"
echo "ok: $name, $runs signals and a lost display"
