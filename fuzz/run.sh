#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn for a bounded time:
#   fuzz/run.sh [SECONDS]     (default: $FUZZ_SECONDS, else 30)
# Seeds are the shipped files of the built game folder ($POMREL_GAME_DIR,
# else build/pomrel) where it exists, and a few files made by the writers.
# A crash, a leak of the memory limit, a slow input or a failed check ends
# the run with a non-zero status and leaves the input in the build folder.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-${FUZZ_SECONDS:-30}}
repo=$(cd .. && pwd)
build=$repo/build-fuzz
export POMREL_GAME_DIR=${POMREL_GAME_DIR:-$repo/build/pomrel}

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "${POMREL_JOBS:-$(nproc)}"

# Each target, and the shipped files that seed it (globs in the game folder).
targets=(
  "map_format DATA/*.MAP"
  "tileset_format DATA/*.TST"
  "demo_file DEMOS/*.PDM"
  "stage_set DATA/*.STG"
  "bmp_check BITMAP/*/*.BMP"
  "editor_map DATA/*.MAP"
  "animation DATA/*.ANM"
  "game_map DATA/*.MAP"
)

seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/generated"
"$build/write_fuzz_seeds" "$seeds/generated"
for entry in "${targets[@]}"; do
  read -r target globs <<<"$entry"
  mkdir -p "$seeds/$target" "$build/corpus/$target"
  cp "$seeds"/generated/"$target".* "$seeds/$target/" 2>/dev/null || true
  for glob in $globs; do
    # shellcheck disable=SC2086
    cp $POMREL_GAME_DIR/$glob "$seeds/$target/" 2>/dev/null || true
  done
done

for entry in "${targets[@]}"; do
  read -r target _ <<<"$entry"
  log=$build/fuzz_$target.log
  echo "Fuzzing $target for ${seconds}s"
  if ! (cd "$build" && "./fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 -artifact_prefix="$build/" \
          -print_final_stats=1 "$build/corpus/$target" "$seeds/$target" >"$log" 2>&1); then
    tail -n 60 "$log"
    echo "fuzz_$target failed; the input that failed is in $build"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" || true
done
