#!/usr/bin/env bash
# Installs every package that building, running and testing need.
# The one list of packages; run.sh and test.sh call it.
set -euo pipefail

PACKAGES=(
  # build and the format check; git lists the files to check
  clang-format git
  cmake ninja-build pkg-config g++ make
  # game: graphics, input, timer and tracker songs
  liballegro4-dev libopenmpt-dev libx11-dev
  # tools
  qt6-base-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets: clang with libFuzzer
  clang libclang-rt-14-dev
  # headless display, screenshots, key injection, audio checks, and pgrep for
  # the whole-program tests
  xvfb xauth xdotool x11-apps x11-utils imagemagick sox procps
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
# Through env, as sudo drops the caller's variables; in English, so that a
# lock held by another package manager can be recognised.
apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get)

# apt-get update does not wait for a lock that another package manager (a
# desktop's own updater) holds: it is tried again for up to five minutes.
tries=0
until output=$("${apt[@]}" update -q 2>&1); do
  tries=$((tries + 1))
  if [ "$tries" -ge 60 ] || ! grep -q 'Could not get lock' <<<"$output"; then
    echo "$output" >&2
    exit 1
  fi
  echo "apt-get update: another package manager holds the lock; trying again in 5 s"
  sleep 5
done
echo "$output"
"${apt[@]}" install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
