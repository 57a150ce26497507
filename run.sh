#!/usr/bin/env bash
# Installs what is missing, builds the game folder and starts the launcher,
# which starts the chosen game build.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
cd build/pomrel
if [ -x ./Pomrel ]; then
  exec ./Pomrel
fi
exec ./BIN/PMR11_HD16
