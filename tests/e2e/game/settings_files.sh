#!/usr/bin/env bash
# Starts a game build twice in one empty folder and checks the settings and
# statistics files it leaves after each run.
# Usage: settings_files.sh path/to/run_build.sh path/to/PMR11_xxx
set -euo pipefail

run_build=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL ($(basename "$program")): $*" >&2
  exit 1
}

# The bytes of a file as two-digit hex numbers separated by single spaces.
hex() { od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

number() { printf '%02x 00 00 00' "$1"; }

check_run() {
  local starts=$1
  [ -f "$work/SETTINGS.DAT" ] || fail "run $starts left no SETTINGS.DAT"
  [ -f "$work/stats.dat" ] || fail "run $starts left no stats.dat"
  local settings expected_settings stats expected_stats
  settings=$(hex "$work/SETTINGS.DAT")
  expected_settings="$(number 1) $(number 1) $(number 0) $(number 0) $(number 1) $(number 1)"
  [ "$settings" = "$expected_settings" ] || fail "run $starts: SETTINGS.DAT is '$settings'"
  stats=$(hex "$work/stats.dat")
  expected_stats="$(number "$starts")"
  for _ in $(seq 9); do expected_stats+=" $(number 0)"; done
  [ "$stats" = "$expected_stats" ] || fail "run $starts: stats.dat is '$stats'"
}

for run in 1 2; do
  POMREL_WORK_FOLDER=$work "$run_build" "$program" >/dev/null || fail "run $run did not end cleanly"
  check_run "$run"
done
echo "ok: $(basename "$program")"
