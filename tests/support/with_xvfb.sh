#!/usr/bin/env bash
# Runs a command on a private Xvfb display: with_xvfb.sh [-s WxHxD] command...
# Xvfb picks a free display number itself (-displayfd), so test runs started
# in parallel never race for the same display.
set -euo pipefail

screen_spec=1024x768x24
if [ "${1:-}" = "-s" ]; then
  screen_spec=$2
  shift 2
fi

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen_spec" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$work/display")"
"$@"
