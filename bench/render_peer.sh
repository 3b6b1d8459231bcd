#!/usr/bin/env bash
# The drawn level-30 fight (sun's shadows, 4 samples a pixel, 1280x720) beside the peer engine's
# drawn scene, measured alternately in one run so that the machine's load falls on both alike.
# Prints each round, both medians of the frame's wall time and of its CPU time (every thread of
# the process, the software renderer's included), and our figures as fractions of the peer's.
#   bench/render_peer.sh [BENCH_BINARY] [ROUNDS]   (PEER_RUN=path/to/run.sh to place the peer)
# A benchmark, not a test: without Debian's godot3 and Xvfb it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/strike_bench}
rounds=${2:-3}
peer=${PEER_RUN:-../shared/peers/godot-render/run.sh}  # PEER_RUN overrides where the peer lives
for tool in godot3 Xvfb; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (apt-get install godot3 godot3-server xvfb)"
    exit 0
  fi
done
[ -x "$bench" ] || { echo "no benchmark binary at $bench (scripts/build.sh builds it)" >&2; exit 2; }
[ -f "$peer" ] || { echo "no peer project at $peer" >&2; exit 2; }

# One counter of the first matching row of a Google Benchmark CSV report, found by its header.
csv_counter() {
  awk -F, -v want="$1" 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == want) col = i }; next }
    col && /^"?BM_RenderedMissionFrame/ { print $col; exit }'
}
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

our_ms=() our_cpu=() peer_ms=() peer_cpu=()
for ((i = 1; i <= rounds; i++)); do
  line=$(bash "$peer" 1 4)
  p_ms=$(field median_ms <<<"$line") p_cpu=$(field cpu_ms <<<"$line")
  [ -n "$p_ms" ] || { echo "the peer printed no frame figures: $line" >&2; exit 2; }
  report=$("$bench" --benchmark_filter='^BM_RenderedMissionFrame/1/4' --benchmark_format=csv 2>/dev/null |
    sed -n '/^name,/,$p')
  o_ms=$(csv_counter median_ms <<<"$report") o_cpu=$(csv_counter cpu_ms <<<"$report")
  [ -n "$o_ms" ] || { echo "BM_RenderedMissionFrame/1/4 printed no frame figures" >&2; exit 2; }
  printf 'round %d: strike %.2f ms/frame (cpu %.1f ms), godot3 %.2f ms/frame (cpu %.1f ms)\n' \
    "$i" "$o_ms" "$o_cpu" "$p_ms" "$p_cpu"
  our_ms+=("$o_ms") our_cpu+=("$o_cpu") peer_ms+=("$p_ms") peer_cpu+=("$p_cpu")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
m_ms=$(median "${our_ms[@]}") m_cpu=$(median "${our_cpu[@]}")
p_ms=$(median "${peer_ms[@]}") p_cpu=$(median "${peer_cpu[@]}")
awk -v a="$m_ms" -v b="$p_ms" -v c="$m_cpu" -v d="$p_cpu" -v cores="$(nproc)" \
  -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "median: strike %.2f ms/frame, godot3 %.2f ms/frame, ratio %.3f\n", a, b, a / b
  printf "cpu:    strike %.1f ms/frame, godot3 %.1f ms/frame, ratio %.3f\n", c, d, c / d
  printf "(cores %s, load %s)\n", cores, load }'
