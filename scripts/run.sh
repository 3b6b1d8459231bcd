#!/usr/bin/env bash
# Installs what is missing, builds, and plays the headless demo script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/strike --headless --script scripts/demo.strike "$@"
