#!/bin/bash
# The direction check run over a small tree with includes planted against
# the order: it must fail and name each of them, and only them.
# Usage: check_planted_includes.sh <this test folder>
set -u
here=$1
output=$("$here/check_include_direction.sh" "$here/planted")
status=$?
if [ $status -ne 1 ]; then
    echo "the check exited with $status over planted includes"
    exit 1
fi
diff <(echo "$output") "$here/planted/expected.txt"
