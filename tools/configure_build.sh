#!/usr/bin/env bash
# Configures build/ the one way run.sh and test.sh both use, so that either
# finds the other's objects up to date: test.sh after run.sh builds only the
# tests and benchmarks. Every warning is an error, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DPOMREL_WERROR=ON
