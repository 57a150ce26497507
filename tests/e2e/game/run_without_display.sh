#!/usr/bin/env bash
# Starts one game build with no display: it must report the graphics start
# failure on standard error and in the log, and exit with status 1.
# Usage: run_without_display.sh path/to/PMR11_xxx
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

status=0
env -u DISPLAY "$program" 2>stderr >/dev/null || status=$?
fail() { echo "FAIL ($(basename "$program")): $*" >&2; cat stderr >&2; exit 1; }

[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
grep -qxF "Error: Unable to initialize Allegro!" stderr || fail "no error message on standard error"
grep -qx $' Unable to initialize Allegro\r' pomrel.log || fail "the failure is not in the log"
echo "ok: $(basename "$program") without a display"
