#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game in a window; on a machine with no display
# it says so and plays the headless demo script instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/strike "$@"
fi
echo "run.sh: no display to open the game's window on; playing the headless demo instead"
exec build/strike --headless --script scripts/demo.strike "$@"
