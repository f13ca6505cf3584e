#!/usr/bin/env bash
# Measures `velmora decode`, `velmora decode --format json` and
# `velmora stats` on a capture of 100 000 documents against Deserialize alone
# on the same documents (held in memory), in a Release build, and prints each
# ratio (the target is at most 1.5). All are CPU
# times (user + system; for the program, the whole process: reading,
# converting, printing), the least of 11 runs each, so that other work on
# the machine does not count.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
runs=${RUNS:-11}  # rounds; each command keeps its least time
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --target velmora_cli deserialize_only >/dev/null
capture=build/bench/capture.jsonl
build/bench/deserialize_only --make "$n" "$capture"
least() { sort -g | head -n 1; }
# The CPU time of one run of the program with the arguments given.
cpu() {
  local TIMEFORMAT='%3U %3S'
  # shellcheck disable=SC2068  # the arguments are words
  { time build/bench/bin/velmora $@ "$capture" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}
# Rounds alternate the baseline and every command, so that load which comes
# and goes on a shared machine falls on all of them alike; each keeps its
# least time.
commands=("decode" "decode --format json" "stats")
declare -a best
for _ in $(seq $runs); do
  times=("$(build/bench/deserialize_only "$capture" 2>/dev/null)")
  for args in "${commands[@]}"; do times+=("$(cpu "$args")"); done
  for i in "${!times[@]}"; do
    if [ -z "${best[$i]:-}" ] || awk -v a="${times[$i]}" -v b="${best[$i]}" 'BEGIN { exit !(a < b) }'; then
      best[$i]=${times[$i]}
    fi
  done
done
awk -v n="$n" -v b="${best[0]}" -v size="$(stat -c %s "$capture")" 'BEGIN {
  printf "%d documents, %.1f MB\nDeserialize alone:             %.3f s\n", n, size / 1e6, b
}'
for i in "${!commands[@]}"; do
  awk -v b="${best[0]}" -v t="${best[$((i + 1))]}" -v what="velmora ${commands[$i]}:" \
    'BEGIN { printf "%-30s %.3f s, ratio %.2f\n", what, t, t / b }'
done
