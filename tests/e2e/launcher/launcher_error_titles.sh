#!/usr/bin/env bash
# The launcher program on the current display, launched with the Return key
# in a folder where both steps of the launch fail: the settings file cannot
# be written (a folder has its name) and BIN holds no game build. The first
# box comes before the program's path is known and shows a blank title, not
# the application's name; the second shows the program's full path.
# Usage: launcher_error_titles.sh <installed game folder>
set -euo pipefail

installed=$(cd "$1" && pwd)
work=$(mktemp -d)
launcher_pid=

cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cp "$installed/Pomrel" "$work/"
mkdir "$work/BIN" "$work/SETTINGS.DAT"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export QT_QPA_PLATFORM=xcb
"$work/Pomrel" 2>"$work/launcher.stderr" &
launcher_pid=$!

dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^POMREL v1\.1 Loader' | head -n 1) ||
  fail "the launcher's window did not appear"
sleep 0.5
# Without a window manager keys go to the window under the pointer.
xdotool mousemove --window "$dialog" 200 200
xdotool key Return

# The launcher's visible window that is not the dialog: the message box.
message_box() {
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null); do
      [ "$w" != "$dialog" ] && [ "$w" != "${1:-}" ] && {
        echo "$w"
        return 0
      }
    done
    sleep 0.1
  done
  return 1
}
title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
close_box() {
  xdotool mousemove --window "$1" 10 10
  xdotool key Return
  for _ in $(seq 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  fail "the message box did not close"
}

first=$(message_box) || fail "no message box for the settings file"
title=$(title_of "$first")
[ -z "${title// /}" ] || fail "the first box is titled '$title', not blank"
close_box "$first"

second=$(message_box "$first") || fail "no message box for the missing build"
title=$(title_of "$second")
[ "$title" = "$work/BIN/PMR11_HD16" ] || fail "the second box is titled '$title'"
close_box "$second"

for _ in $(seq 100); do
  kill -0 "$launcher_pid" 2>/dev/null || break
  sleep 0.1
done
! kill -0 "$launcher_pid" 2>/dev/null || fail "the launcher did not end after the launch"
launcher_pid=
echo "ok: a blank title before the program path, the path after it"
