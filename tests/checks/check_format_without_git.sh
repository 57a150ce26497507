#!/bin/bash
# The format check in a copy without .git (a downloaded archive, a copy
# inside another checkout): it checks the copy's sources instead of waiting
# for standard input or checking nothing. A badly formatted source fails it,
# a well formatted one passes, and no source at all is an error.
# Usage: check_format_without_git.sh <repository root>
set -u
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
copy=$scratch/copy
mkdir -p "$copy/tools" "$copy/game" "$copy/build/stale"
cp "$root/tools/check_format.sh" "$copy/tools/"
cp "$root/.clang-format" "$copy/"
# Build folders are not sources, whatever they hold.
printf 'int   stale ( ) ;\n' >"$copy/build/stale/moc_stale.cpp"

check() {
    timeout 60 "$copy/tools/check_format.sh" </dev/null >"$scratch/out.log" 2>&1
}

check && fail "passed with no sources at all"
printf 'int answer = 42;\n' >"$copy/game/tidy.cpp"
check || { fail "failed on formatted sources:"; cat "$scratch/out.log"; }
printf 'int   untidy ( ) ;\n' >"$copy/game/untidy.h"
check && fail "passed a badly formatted source"
grep -q 'untidy.h' "$scratch/out.log" || fail "did not name the badly formatted source"
[ "$failures" -eq 0 ] || exit 1
echo "ok: the format check works on a copy without git"
