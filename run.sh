#!/usr/bin/env bash
# Installs what is missing, builds the game folder and starts the launcher,
# which starts the chosen game build. Tests and benchmarks are left to
# ./test.sh; POMREL_JOBS limits the parallel jobs on a shared machine.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/configure_build.sh
cmake --build build --target game_folder -j "${POMREL_JOBS:-$(nproc)}"
cd build/pomrel
exec ./Pomrel
