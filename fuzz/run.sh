#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 30 by default; or the first argument). A crash or a failed
# check ends the run with a non-zero status and leaves the input in the build
# folder.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-${FUZZ_SECONDS:-30}}
build=$(cd .. && pwd)/build-fuzz

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "${POMREL_JOBS:-$(nproc)}"

seeds=$build/seeds
rm -rf "$seeds" "$build/corpus"
mkdir -p "$seeds"
"$build/write_fuzz_seeds" "$seeds"

for program in "$build"/fuzz_*; do
  [[ -f $program && -x $program ]] || continue
  target=${program##*/fuzz_}
  mkdir -p "$build/corpus/$target" "$seeds/$target"
  log=$build/fuzz_$target.log
  echo "Fuzzing $target for ${seconds}s"
  if ! (cd "$build" && "./fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 \
          -print_final_stats=1 "corpus/$target" "seeds/$target" >"$log" 2>&1); then
    tail -n 60 "$log"
    echo "fuzz_$target failed; the input that failed is in $build"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" || true
done
