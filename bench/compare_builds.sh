#!/usr/bin/env bash
# Benchmarks of two or more builds measured in turns in one run, so that the machine's load falls
# on all alike: each round runs every binary once; prints each round and the medians in µs.
#   bench/compare_builds.sh FILTER ROUNDS BENCH_BINARY...
#   e.g. bench/compare_builds.sh '^BM_MissionFrame$' 5 /tmp/old/build/strike_bench build/strike_bench
set -euo pipefail
filter=$1 rounds=$2
shift 2
declare -A times
for ((i = 1; i <= rounds; i++)); do
  for bin in "$@"; do
    while IFS=, read -r name ns; do
      times["$bin|$name"]+="$ns "
      printf 'round %d %-45s %-40s %8.2f us\n' "$i" "$bin" "$name" "$(awk -v n="$ns" 'BEGIN {print n / 1000}')"
    done < <("$bin" --benchmark_filter="$filter" --benchmark_min_time=0.3 --benchmark_format=csv \
      2>/dev/null | awk -F, 'NR > 1 && $1 !~ /^name/ {gsub(/"/, "", $1); print $1 "," $3}')
  done
done
echo "medians:"
for key in "${!times[@]}"; do
  median=$(printf '%s\n' ${times[$key]} | sort -g |
    awk '{v[NR] = $1} END {print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}')
  printf '%-45s %-40s %8.2f us\n' "${key%%|*}" "${key#*|}" "$median"
done | sort -k2,2 -k1,1
