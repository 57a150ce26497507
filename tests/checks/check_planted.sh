#!/bin/bash
# A check run over a small tree with faults planted in it: it must fail and
# name each of them, and only them, as the tree's expected.txt lists them.
# Usage: check_planted.sh <check script> <planted tree> [argument ...]
set -u
check=$1
tree=$2
shift 2
output=$("$check" "$tree" "$@")
status=$?
if [ $status -ne 1 ]; then
    echo "the check exited with $status over the planted tree"
    exit 1
fi
diff <(echo "$output") "$tree/expected.txt"
