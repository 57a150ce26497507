#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole
# suite in the normal build, and the unit tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

# POMREL_JOBS limits parallel jobs on a shared machine.
jobs=${POMREL_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

tools/check_format.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -L unit
# Whole programs run one at a time: they start X servers and inject keys,
# which must not compete with each other for a loaded machine.
ctest --test-dir build --output-on-failure -LE unit

cmake -S . -B build-sanitize -G Ninja -DPOMREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L unit

# The record parsers under libFuzzer for a bounded time.
fuzz/run.sh "${POMREL_FUZZ_SECONDS:-10}"
