#!/usr/bin/env bash
# Measures `velmora decode` on a capture of 100 000 documents against
# Deserialize alone on the same documents (held in memory), in a Release
# build, and prints the ratio (the target is at most 1.5). The best of five
# runs of each is taken.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --target velmora_cli deserialize_only >/dev/null
capture=build/bench/capture.jsonl
build/bench/deserialize_only --make "$n" "$capture"
best() {  # the least of five timings printed by "$@"
  local b=""
  for _ in 1 2 3 4 5; do
    t=$("$@")
    b=$(awk -v a="$t" -v b="$b" 'BEGIN { print (b == "" || a < b) ? a : b }')
  done
  echo "$b"
}
decode() {
  local s e
  s=$(date +%s.%N)
  build/bench/velmora decode "$capture" >/dev/null
  e=$(date +%s.%N)
  awk -v s="$s" -v e="$e" 'BEGIN { printf "%.6f\n", e - s }'
}
base=$(best build/bench/deserialize_only "$capture" 2>/dev/null)
tool=$(best decode)
awk -v n="$n" -v b="$base" -v t="$tool" -v size="$(stat -c %s "$capture")" 'BEGIN {
  printf "%d documents, %.1f MB\n", n, size / 1e6
  printf "Deserialize alone: %.3f s\nvelmora decode:    %.3f s (whole process: read, convert, print)\n", b, t
  printf "ratio: %.2f\n", t / b
}'
