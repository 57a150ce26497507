#!/usr/bin/env bash
# The path the README gives a newcomer, on a copy of this checkout: ./run.sh
# builds the game folder and shows the launcher, "Launch Pomrel" starts a
# game build, the game is left through the main menu's Exit, and then the
# unit tests are built and run in the same tree, with everything that play
# left in build/pomrel/ (and a demo, unlocks and the extra set besides), and
# last a rebuild after changed sources keeps the files a player replaced.
# The copy keeps the files of this run away from the checkout's own build/.
# Usage: play_then_test.sh [work folder]   (default: build-readme-path/,
# removed when everything passed)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)

work=${1:-$root/build-readme-path}
jobs=${POMREL_JOBS:-$(nproc)}
rm -rf "$work"
mkdir -p "$work/checkout"
checkout=$work/checkout
game_folder=$checkout/build/pomrel

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The checkout as it stands: tracked and new files, without build folders.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$checkout"

"$root/tests/support/with_xvfb.sh" "$root/tests/e2e/readme_path/launch_and_leave.sh" "$checkout" "$work/run.log" ||
  fail "the README path did not get through one game"

for file in SETTINGS.DAT stats.dat loader.dat pomrel.log; do
  [ -f "$game_folder/$file" ] || fail "the game or the launcher left no $file"
done
# What longer play leaves too: a saved demo, the default set's unlocks and
# the extra stage set.
cp "$game_folder/DATA/pomreldata.dat" "$game_folder/DATA/extra.stg"
head -c 9093 /dev/urandom >"$game_folder/DEMOS/MINE.PDM"
head -c 144 /dev/zero >"$game_folder/DATA/UNLOCK/DEFAULT.STG"

cd "$checkout"
cmake --build build -j "$jobs" >"$work/build.log" 2>&1 || fail "building the tests failed (see $work/build.log)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs" -L unit ||
  fail "the unit tests failed in the tree the game was played in (kept in $work)"
# Last, as it changes sources of the copy: what the README says of a rebuild.
"$root/tests/e2e/readme_path/rebuild_keeps_own_files.sh" "$checkout" ||
  fail "a rebuild did not keep the player's files (kept in $work)"
cd "$root"
rm -rf "$work"
echo "ok: launcher, one game, the unit tests and a rebuild in one tree"
