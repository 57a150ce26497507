#!/usr/bin/env bash
# Runs a game build through the whole-program run of run_build.sh with $ALLEGRO
# pointing at a configuration whose ALSA device is missing ("none") or a raw
# file ("file"), then checks what the log and the device got of sound.
# Usage: run_with_sound_device.sh path/to/PMR11_xxx none|file
set -euo pipefail

program=$1
device=$2
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL ($(basename "$program"), sound device $device): $*" >&2
  sed 's/\r$//' "$work/pomrel.log" | grep -v '^ *Pos: ' >&2
  exit 1
}

if [ "$device" = file ]; then
  alsa_device="file:'$work/mix.raw',raw"
else
  alsa_device=pomrel_no_such_device
fi
printf '[sound]\nalsa_device = %s\n' "$alsa_device" >"$work/allegro.cfg"

ALLEGRO="$work" POMREL_KEEP_LOG="$work/pomrel.log" "$here/run_build.sh" "$program"

mapfile -t lines < <(sed 's/\r$//' "$work/pomrel.log")
after_start=
for i in "${!lines[@]}"; do
  [ "${lines[$i]}" = " Starting fMod" ] && after_start=${lines[$((i + 1))]}
done
if [ "$device" = file ]; then
  [ "$after_start" = " Starting gameTimer" ] || fail "after 'Starting fMod' came '$after_start'"
  [ -s "$work/mix.raw" ] || fail "nothing reached the sound device"
else
  [ "$after_start" = " Unable to initialize FMOD" ] || fail "after 'Starting fMod' came '$after_start'"
fi
echo "ok: sound device $device"
