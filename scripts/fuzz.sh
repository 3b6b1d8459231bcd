#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET SECONDS (TARGET as in fuzz/, e.g.
# profile_file). Builds the checking build first. New inputs that reach new code go to
# build-check/fuzz-corpus/TARGET (the seeds in fuzz/corpus/TARGET are only read); a crash leaves
# its input in build-check/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS (targets: $(ls fuzz/*.cpp | xargs -n1 basename | sed 's/\.cpp$//' | tr '\n' ' '))" >&2
  exit 2
fi
target=$1 seconds=$2
scripts/build-check.sh
found=build-check/fuzz-corpus/$target
mkdir -p "$found"
cd build-check
exec "fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -detect_leaks=0 \
  -max_len=16384 \
  "fuzz-corpus/$target" "../fuzz/corpus/$target"
