#!/usr/bin/env bash
# Configures and builds the checking build into build-check/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the libFuzzer targets of fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTRIKE_SANITIZE=ON -DSTRIKE_FUZZ=ON >/dev/null
cmake --build build-check -j "$(nproc)"
