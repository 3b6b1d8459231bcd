#!/usr/bin/env bash
# Benchmarks of two or more builds measured in turns in one run, so that the machine's load falls
# on all alike: each round runs every binary once; prints each round and the medians in µs.
#   bench/compare_builds.sh FILTER ROUNDS BENCH_BINARY...
#   e.g. bench/compare_builds.sh '^BM_MissionFrame$' 5 /tmp/old/build/strike_bench build/strike_bench
set -euo pipefail
filter=$1 rounds=$2
shift 2
declare -A times
# Each benchmark's name and wall time in ns, from the JSON output: the CSV output stops at the
# first benchmark whose counters differ from the first one's (the scaling rows' per-object count).
json_to_ns='
import json, sys
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
for b in json.load(sys.stdin)["benchmarks"]:
    print("%s,%r" % (b["name"], b["real_time"] * scale[b.get("time_unit", "ns")]))'
for ((i = 1; i <= rounds; i++)); do
  for bin in "$@"; do
    while IFS=, read -r name ns; do
      times["$bin|$name"]+="$ns "
      printf 'round %d %-45s %-40s %8.2f us\n' "$i" "$bin" "$name" "$(awk -v n="$ns" 'BEGIN {print n / 1000}')"
    done < <("$bin" --benchmark_filter="$filter" --benchmark_min_time=0.3 --benchmark_format=json \
      2>/dev/null | python3 -c "$json_to_ns")
  done
done
echo "medians:"
for key in "${!times[@]}"; do
  median=$(printf '%s\n' ${times[$key]} | sort -g |
    awk '{v[NR] = $1} END {print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}')
  printf '%-45s %-40s %8.2f us\n' "${key%%|*}" "${key#*|}" "$median"
done | sort -k2,2 -k1,1
