#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn for a bounded time:
#   fuzz/run.sh [SECONDS]     (default: $FUZZ_SECONDS, else 30)
# Seeds are a few files made by the writers and, where the built game folder
# exists ($POMREL_GAME_DIR, else build/pomrel), its shipped files. A crash,
# the 512 MB memory limit, an input slower than 5 s or a failed check ends
# the run with a non-zero status and leaves the input in the build folder.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-${FUZZ_SECONDS:-30}}
repo=$(cd .. && pwd)
build=$repo/build-fuzz
export POMREL_GAME_DIR=${POMREL_GAME_DIR:-$repo/build/pomrel}

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "${POMREL_JOBS:-$(nproc)}"

# The shipped files that seed a target, as globs in the game folder.
shipped_seeds() {
  case $1 in
    map_format | editor_map | game_map) echo "DATA/*.MAP" ;;
    tileset_format) echo "DATA/*.TST" ;;
    stage_set) echo "DATA/*.STG" ;;
    animation) echo "DATA/*.ANM" ;;
    bmp_check) echo "BITMAP/*/*.BMP" ;;
    font_format | font_drawing) echo "DATA/FONT.FNT" ;;
  esac
}

seeds=$build/seeds
rm -rf "$seeds" "$build/corpus"
mkdir -p "$seeds"
"$build/write_fuzz_seeds" "$seeds"

for program in "$build"/fuzz_*; do
  [[ -f $program && -x $program ]] || continue
  target=${program##*/fuzz_}
  mkdir -p "$build/corpus/$target" "$seeds/$target"
  for glob in $(shipped_seeds "$target"); do
    # shellcheck disable=SC2086
    cp $POMREL_GAME_DIR/$glob "$seeds/$target/" 2>/dev/null || true
  done
  log=$build/fuzz_$target.log
  echo "Fuzzing $target for ${seconds}s"
  # Paths are absolute: the targets that run the game work in a folder of their own.
  if ! (cd "$build" && "./fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 \
          -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus/$target" "$seeds/$target" >"$log" 2>&1); then
    tail -n 60 "$log"
    echo "fuzz_$target failed; the input that failed is in $build"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" || true
done
