#!/usr/bin/env bash
# Measures `velmora decode` on a capture of 100 000 documents against
# Deserialize alone on the same documents (held in memory), in a Release
# build, and prints the ratio (the target is at most 1.5). Both are CPU
# times (user + system; for the program, the whole process: reading,
# converting, printing), the least of 11 runs each, so that other work on
# the machine does not count.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
runs=11
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --target velmora_cli deserialize_only >/dev/null
capture=build/bench/capture.jsonl
build/bench/deserialize_only --make "$n" "$capture"
least() { sort -g | head -n 1; }
decode_cpu() {
  local TIMEFORMAT='%3U %3S'
  { time build/bench/bin/velmora decode "$capture" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}
base=$(for _ in $(seq $runs); do build/bench/deserialize_only "$capture" 2>/dev/null; done | least)
tool=$(for _ in $(seq $runs); do decode_cpu; done | least)
awk -v n="$n" -v b="$base" -v t="$tool" -v size="$(stat -c %s "$capture")" 'BEGIN {
  printf "%d documents, %.1f MB\n", n, size / 1e6
  printf "Deserialize alone: %.3f s\nvelmora decode:    %.3f s\n", b, t
  printf "ratio: %.2f\n", t / b
}'
