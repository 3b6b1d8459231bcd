#!/usr/bin/env bash
# The 1,000-object frame beside the peer engine's, measured alternately in one run so that the
# machine's load falls on both alike. Prints each round, both medians and their ratio.
#   bench/peer_frame.sh [BENCH_BINARY] [ROUNDS]   (PEER_RUN=path/to/run.sh to place the peer)
# A benchmark, not a test: without Debian's godot3-server it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/strike_bench}
rounds=${2:-5}
peer=${PEER_RUN:-../shared/peers/godot-1000/run.sh}  # PEER_RUN overrides where the peer lives
if ! command -v godot3-server >/dev/null; then
  echo "skipped: godot3-server is not installed (apt-get install godot3-server)"
  exit 0
fi
[ -x "$bench" ] || { echo "no benchmark binary at $bench (scripts/build.sh builds it)" >&2; exit 2; }
[ -f "$peer" ] || { echo "no peer project at $peer" >&2; exit 2; }

ours=() theirs=()
for ((i = 1; i <= rounds; i++)); do
  peer_us=$(bash "$peer" | sed -n 's/.*us_per_frame=\([0-9.]*\).*/\1/p')
  our_ns=$("$bench" --benchmark_filter='^BM_FrameOfThousandUpdatingObjects$' \
    --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"?BM_FrameOfThousandUpdatingObjects/ {print $3; exit}')
  our_us=$(awk -v ns="$our_ns" 'BEGIN {printf "%.2f", ns / 1000}')
  echo "round $i: strike ${our_us} us/frame, godot3 ${peer_us} us/frame"
  ours+=("$our_us") theirs+=("$peer_us")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
m_ours=$(median "${ours[@]}")
m_theirs=$(median "${theirs[@]}")
echo "median: strike ${m_ours} us/frame, godot3 ${m_theirs} us/frame, ratio $(awk -v a="$m_ours" -v b="$m_theirs" 'BEGIN {printf "%.3f", a / b}') (cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg))"
