#!/bin/sh
# Plays the whole first round on many seeds in a row: the bot's unsteady aim comes from the seed,
# so each seed plays the round differently, and some end with a sniper kill filmed by the kill
# cam. Every run must pass, and both endings must have come up.
#
# Usage: whole_loop_seeds.sh STRIKE SCRIPT [FIRST_SEED [COUNT]]
# SCRIPT must have a `seed N` line, and print whether the kill cam flew as its only output line.
set -u
strike=$1
script=$2
seed=${3:-1}
count=${4:-50}

if ! grep -q '^seed [0-9]*$' "$script"; then
  echo "$script has no seed line" >&2
  exit 2
fi

last=$((seed + count - 1))
killCams=0
while [ "$seed" -le "$last" ]; do
  if ! out=$(sed "s/^seed [0-9]*$/seed $seed/" "$script" | "$strike" --headless); then
    echo "seed $seed: the round failed (lines of $script)" >&2
    exit 1
  fi
  case $out in
    true) killCams=$((killCams + 1)) ;;
    false) ;;
    *) echo "seed $seed: unexpected output: $out" >&2; exit 1 ;;
  esac
  seed=$((seed + 1))
done

echo "$count seeds passed in a row; $killCams ended with the kill cam"
if [ "$killCams" -eq 0 ] || [ "$killCams" -eq "$count" ]; then
  echo "the seeds did not cover both endings" >&2
  exit 1
fi
