#!/usr/bin/env bash
# Configures and builds the tree of one preset of CMakePresets.json:
#   build.sh <preset> [cmake options...] [-- build options...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
shift
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  configure+=("$1")
  shift
done
[ $# -gt 0 ] && shift
cmake --preset "$preset" "${configure[@]}" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" "$@"
