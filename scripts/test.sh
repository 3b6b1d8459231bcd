#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite (unit tests and scenario scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
