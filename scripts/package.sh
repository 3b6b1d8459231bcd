#!/usr/bin/env bash
# Builds the game and its Debian package: build/strike_VERSION_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || scripts/build.sh
cmake --build build -j "$(nproc)" --target strike desktop_files
(cd build && cpack -G DEB >/dev/null)
ls build/strike_*_amd64.deb
