#!/usr/bin/env bash
# Installs every package that building, running and testing need.
# The one list of packages; run.sh and test.sh call it.
set -euo pipefail

PACKAGES=(
  # build and the format check
  clang-format
  cmake ninja-build pkg-config g++ make
  # game: graphics, input, timer and tracker songs
  liballegro4-dev libopenmpt-dev libx11-dev
  # tools
  qt6-base-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets: clang with libFuzzer
  clang libclang-rt-14-dev
  # headless display, screenshots, key injection, audio checks
  xvfb xauth xdotool x11-apps x11-utils imagemagick sox
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "${missing[@]}"
