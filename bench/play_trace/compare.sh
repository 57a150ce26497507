#!/bin/bash
# Plays every steering script of assets/maps and seeded random input on every
# installed map through two builds of play_trace, and compares their traces
# step by step: the state of play and the frame drawn from it. Prints the
# first differing step of each run that differs; exits 1 if any does.
#
#   compare.sh BEFORE_PLAY_TRACE AFTER_PLAY_TRACE GAME_DATA_FOLDER MAPS_SOURCE_FOLDER [SEEDS] [STEPS]
set -u
before=$1 after=$2 data=$3 maps=$4
seeds=${5:-1 2 3 4}
steps=${6:-2500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/before"
cp -r "$data" "$work/after"

runs=()
for steer in "$maps"/*.steer; do
    map=$(basename "$steer" .steer | tr a-z A-Z).MAP
    runs+=("script $map $(realpath "$steer")")
done
for map in $(cd "$data/DATA" && ls *.MAP); do
    for seed in $seeds; do
        runs+=("random $map $seed $steps")
    done
done

status=0
compared=0
for run in "${runs[@]}"; do
    name=$(echo "$run" | tr ' /' '__')
    "$before" "$work/before" $run >"$work/$name.before" 2>/dev/null &
    "$after" "$work/after" $run >"$work/$name.after" 2>/dev/null
    wait
    lines=$(wc -l <"$work/$name.before")
    if [ "$lines" -eq 0 ]; then
        echo "$run: no steps played"
        status=1
    elif ! cmp -s "$work/$name.before" "$work/$name.after"; then
        echo "$run: differs from step $(diff "$work/$name.before" "$work/$name.after" | sed -n 's/^< \([0-9]*\) .*/\1/p' | head -1)"
        status=1
    fi
    compared=$((compared + lines))
done
echo "${#runs[@]} runs, $compared steps compared"
exit $status
