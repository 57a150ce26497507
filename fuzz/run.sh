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

# Every NAME_fuzz.cpp here is a target that must be built and run; naming
# each to the build fails on one that fuzz/CMakeLists.txt lacks, where a
# stale program left in the build folder would otherwise run.
targets=()
for source in *_fuzz.cpp; do
  targets+=("${source%_fuzz.cpp}")
done
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "${POMREL_JOBS:-$(nproc)}" --target write_fuzz_seeds "${targets[@]/#/fuzz_}"

# The shipped files that seed a target: a folder of the game folder and a
# name pattern, matched in any case (pictures are named "enemy1.bmp" as
# well as "BG01.BMP").
shipped_seeds() {
  case $1 in
    map_format | editor_map | game_map) echo "DATA *.MAP" ;;
    tileset_format) echo "DATA *.TSET" ;;
    stage_set) echo "DATA *.STG" ;;
    animation) echo "DATA *.ANM" ;;
    bmp_check) echo "BITMAP *.BMP" ;;
    font_format | font_drawing) echo "DATA FONT.FNT" ;;
  esac
}

# AddressSanitizer holds 256 MB of freed memory back to catch late uses and
# keeps what it frees mapped; over a long run that alone nears the memory
# limit. A smaller hold, and freed memory handed back to the system within a
# second, keep every target's memory for its own inputs.
export ASAN_OPTIONS=quarantine_size_mb=64:allocator_release_to_os_interval_ms=1000${ASAN_OPTIONS:+:$ASAN_OPTIONS}

seeds=$build/seeds
rm -rf "$seeds" "$build/corpus"
mkdir -p "$seeds"
"$build/write_fuzz_seeds" "$seeds"

ran=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$seeds/$target"
  read -r folder pattern <<<"$(shipped_seeds "$target")"
  if [[ -n $folder && -d $POMREL_GAME_DIR/$folder ]]; then
    find "$POMREL_GAME_DIR/$folder" -type f -iname "$pattern" -exec cp {} "$seeds/$target/" \;
  fi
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
  ran=$((ran + 1))
done
# Whatever the loop above passed over would otherwise pass unnoticed.
if [ "$ran" -ne "${#targets[@]}" ] || [ "$ran" -eq 0 ]; then
  echo "only $ran of ${#targets[@]} fuzz targets ran"
  exit 1
fi
echo "all $ran fuzz targets ran"
