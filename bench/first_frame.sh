#!/usr/bin/env bash
# Start-up time: from starting the game to its window's first presented frame, windowed on a
# virtual X display (Mesa's software renderer), on a fresh profile and settings each run. Mesa keeps
# compiled shaders in a disk cache as it would for a player: a first run fills it (printed as the
# cold start, not counted), the runs after it find it full. Prints each run and the median.
#   bench/first_frame.sh [STRIKE_BINARY] [RUNS]
# A benchmark, not a test: without Xvfb or a C compiler it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
strike=$(realpath "${1:-build/strike}")
runs=${2:-5}
for tool in Xvfb cc; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 0; }
done
[ -x "$strike" ] || { echo "no game binary at $strike (scripts/build.sh builds it)" >&2; exit 2; }
work=$(mktemp -d)
disp=:$((110 + RANDOM % 40))
Xvfb "$disp" -screen 0 1280x720x24 >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
cc -shared -fPIC -O2 -o "$work/probe.so" bench/first_present_probe.c -ldl
sleep 1

# Seconds from starting the game on a fresh profile to its first presented frame.
first_frame() {
  local home="$work/home$1"
  mkdir -p "$home"
  local start stamp
  start=$(date +%s.%N)
  stamp=$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$work/cache" DISPLAY=$disp LIBGL_ALWAYS_SOFTWARE=1 \
    LD_PRELOAD="$work/probe.so" timeout 60 "$strike" 2>&1 >/dev/null |
    sed -n 's/^first_present=//p')
  [ -n "$stamp" ] || { echo "run $1: the game presented no frame" >&2; exit 2; }
  awk -v a="$start" -v b="$stamp" 'BEGIN {printf "%.3f", b - a}'
}
echo "cold start (empty shader cache): $(first_frame 0) s"
times=()
for ((i = 1; i <= runs; i++)); do
  seconds=$(first_frame "$i")
  echo "run $i: first frame ${seconds} s after start"
  times+=("$seconds")
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')
echo "median: first frame ${median} s after start (cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg))"
