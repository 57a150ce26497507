#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test phase:
# the format check, the whole suite in the normal build, the README path on
# a copy of the checkout, the unit tests again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, the tests of the timer and
# sound threads under ThreadSanitizer, and the fuzz targets for a bounded
# time. Every build treats warnings as errors. A
# failing phase does not stop the others; the end of the log lists every
# phase's result, and the exit status is non-zero when any phase did not
# pass. A new phase is one more `phase` line below.
set -uo pipefail
cd "$(dirname "$0")"
tools/setup.sh || exit 1
source tools/phases.sh

# POMREL_JOBS limits parallel jobs on a shared machine.
jobs=${POMREL_JOBS:-$(nproc)}
export POMREL_JOBS=$jobs
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

build() {
  tools/configure_build.sh
  cmake --build build -j "$jobs"
}
# A parameter without a readable print shows as raw bytes that change from
# build to build, so such a test could not be picked by its name.
readable_test_names() {
  local names
  names=$(ctest --test-dir build -N)
  grep -qE 'Total Tests: [1-9]' <<<"$names"
  ! grep -E 'byte object' <<<"$names"
}
sanitizer_build() {
  cmake -S . -B build-sanitize -G Ninja -DPOMREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DPOMREL_WERROR=ON
  cmake --build build-sanitize -j "$jobs"
}
sanitizer_unit_tests() {
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs" -L unit
}
# The timer and the sound pump beside the game's own thread: start, play,
# switch songs, shut down while a song plays.
thread_sanitizer_tests() {
  cmake -S . -B build-tsan -G Ninja -DPOMREL_SANITIZE_THREAD=ON -DCMAKE_BUILD_TYPE=Debug -DPOMREL_WERROR=ON
  cmake --build build-tsan -j "$jobs" --target test_sound_mixer test_platform
  TSAN_OPTIONS=halt_on_error=1 \
    ctest --test-dir build-tsan --output-on-failure --no-tests=error -R '^(sound_mixer|TimerTest\.|FrameLoopTest\.)'
}

phase "format check" tools/check_format.sh
phase "build" build
phase "readable test names" --after build readable_test_names
phase "unit tests" --after build ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs" -L unit
# Whole programs run one at a time: they start X servers and inject keys,
# which must not compete with each other for a loaded machine.
phase "whole-program tests" --after build ctest --test-dir build --output-on-failure --no-tests=error -LE unit
# A newcomer's first steps on a copy of the checkout: ./run.sh, the launcher,
# one game, then the unit tests in the tree that game was played in, and a
# rebuild after changed sources that keeps the files a player replaced.
phase "README path" tests/e2e/readme_path/play_then_test.sh
phase "sanitizer build" sanitizer_build
phase "sanitizer unit tests" --after "sanitizer build" sanitizer_unit_tests
phase "thread sanitizer" thread_sanitizer_tests
# The record parsers under libFuzzer for a bounded time.
phase "fuzz" fuzz/run.sh "${POMREL_FUZZ_SECONDS:-10}"

phase_summary
