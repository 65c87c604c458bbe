#!/usr/bin/env bash
# Formats every C++ unit of the repository with the project's .clang-format.
#   format.sh          rewrites the files
#   format.sh --check  changes nothing and fails on a file that is not formatted
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
