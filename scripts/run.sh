#!/usr/bin/env bash
# Installs everything, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh app
program="$PWD/build/bin/norvan-video-downloader"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available. Run the program under a virtual display:"
  echo "  xvfb-run -a $program"
  exit 0
fi
exec "$program" "$@"
