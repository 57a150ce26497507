#!/usr/bin/env bash
# Starts a game build in an empty working directory with $ALLEGRO pointing at
# a configuration whose ALSA device is missing ("none") or a raw file
# ("file"), leaves it with ESC, and checks the log and, for "file", the mix.
# Usage: run_with_sound_device.sh path/to/PMR11_xxx none|file
set -euo pipefail

program=$(realpath "$1")
device=$2
name=$(basename "$program")

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($name, sound device $device): $*" >&2
  [ -f "$work/game/pomrel.log" ] && { echo "--- pomrel.log:" >&2; grep -v '^ *Pos: ' "$work/game/pomrel.log" >&2 || true; }
  exit 1
}

mkdir "$work/game" "$work/config"
if [ "$device" = file ]; then
  alsa_device="file:'$work/mix.raw',raw"
else
  alsa_device=pomrel_no_such_device
fi
printf '[sound]\nalsa_device = %s\n' "$alsa_device" >"$work/config/allegro.cfg"
export ALLEGRO="$work/config"

cd "$work/game"
"$program" 2>"$work/stderr" &
game_pid=$!

for _ in $(seq 200); do
  grep -q -- '--- Done Loading ---' pomrel.log 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || fail "ended before loading was done"
  sleep 0.05
done
grep -q -- '--- Done Loading ---' pomrel.log || fail "loading did not finish"

# The game polls the key state: hold ESC for a moment, until the game has ended.
window=$(xdotool search --name '^Pomrel$' | head -n1)
[ -n "$window" ] || fail "no window titled Pomrel"
xdotool mousemove --window "$window" 10 10
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  xdotool keydown Escape
  sleep 0.1
  xdotool keyup Escape
  sleep 0.1
done
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"

mapfile -t lines < <(sed 's/\r$//' pomrel.log)
after_start=
for i in "${!lines[@]}"; do
  [ "${lines[$i]}" = " Starting fMod" ] && after_start=${lines[$((i + 1))]}
done
[ "${lines[-1]}" = "--- Done cleaing up ---" ] || fail "last line is '${lines[-1]}'"
grep -qx $' Stopping fMod\r' pomrel.log || fail "sound was not closed"

if [ "$device" = file ]; then
  [ "$after_start" = " Starting gameTimer" ] || fail "after 'Starting fMod' came '$after_start'"
  [ -s "$work/mix.raw" ] || fail "nothing reached the sound device"
else
  [ "$after_start" = " Unable to initialize FMOD" ] || fail "after 'Starting fMod' came '$after_start'"
fi
echo "ok: $name with sound device $device"
