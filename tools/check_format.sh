#!/usr/bin/env bash
# Fails when a C++ source differs from what .clang-format makes of it.
# tools/check_format.sh --fix rewrites them instead. In a git checkout the
# tracked files are checked; elsewhere (a copy without .git) every C++ file
# outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
# A copy placed inside another checkout is not that checkout's to list.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
# With no files clang-format would read standard input.
if [ ${#files[@]} -eq 0 ]; then
  echo "check_format.sh: no C++ sources found in $PWD" >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
