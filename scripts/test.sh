#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite (unit tests, scenario scripts and
# the crash soak); then the same suite in the checking build (AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run), with a short run of every fuzz
# target and of the monkey.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build-check.sh
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  ctest --test-dir build-check --output-on-failure -j "$(nproc)" -E '^Offscreen[A-Za-z]*Frames[.]'
# Mesa's software renderer leaves a few allocations behind in a driver it has already unloaded, which
# the leak checker cannot name or suppress; the frames drawn offscreen are checked for every other fault.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:abort_on_error=1 \
  ctest --test-dir build-check --output-on-failure -j "$(nproc)" -R '^Offscreen[A-Za-z]*Frames[.]'
