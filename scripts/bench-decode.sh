#!/usr/bin/env bash
# Measures `velmora decode`, `velmora decode --format json`, `velmora stats`
# and `velmora lint` on a capture of 100 000 documents against Deserialize alone
# on the same documents (held in memory), in a Release build. Each round
# times Deserialize alone and then each command, back to back, and takes the
# ratio of each command to the Deserialize of its own round; the script
# prints the median of the rounds' ratios (the target is at most 1.5; for
# lint, which writes every block back and compares, at most 2.5), so
# that load which comes and goes on a shared machine weighs on a ratio only
# in the rounds it falls on. A last row compares the program reading the
# capture piped in (`cat capture | velmora decode`; the program's time alone)
# with the same capture read from the file, by the same median of per-round
# ratios (the target is at most 1.1), and one more the same documents all on
# one line against one a line (`decode`, at most 1.5; the program says once,
# on standard error, that the line holds a document starting where the one
# before ends, which is part of the time). All are CPU times (user + system; for the program, the whole
# process: reading, converting, printing).
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
runs=${RUNS:-11}  # rounds
./scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build build/bench --target velmora_cli deserialize_only >/dev/null
capture=build/bench/capture.jsonl
build/bench/deserialize_only --make "$n" "$capture"
oneline=build/bench/oneline.jsonl
{ tr -d '\n' < "$capture"; echo; } > "$oneline"
program=build/bench/bin/velmora
# The CPU time of one command line (user + system of every process in it).
cpu() {
  local TIMEFORMAT='%3U %3S'
  { time bash -c "$1 || true" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}
# The CPU time of the program alone reading the capture through a pipe from cat.
piped() {
  # shellcheck disable=SC2002  # a pipe on purpose, not a file
  cat "$capture" | { local TIMEFORMAT='%3U %3S'; { time $1 >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'; }
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
commands=("decode" "decode --format json" "stats" "lint")
declare -a ratios   # one line of ratios per command: "r1 r2 ..."
declare -a times    # the same for the seconds of each command
baselines="" piped="" together=""
for _ in $(seq "$runs"); do
  base=$(build/bench/deserialize_only "$capture" 2>/dev/null)
  baselines+="$base "
  for i in "${!commands[@]}"; do
    t=$(cpu "$program ${commands[$i]} $capture")
    times[i]+="$t "
    ratios[i]+="$(awk -v t="$t" -v b="$base" 'BEGIN { print t / b }') "
  done
  file=$(cpu "$program decode $capture")
  pipe=$(piped "$program decode")
  piped+="$(awk -v p="$pipe" -v f="$file" 'BEGIN { print p / f }') "
  one=$(cpu "$program decode $oneline 2>/dev/null")
  together+="$(awk -v o="$one" -v f="$file" 'BEGIN { print o / f }') "
done
of() { tr ' ' '\n' <<<"$1" | grep . | median; }
awk -v n="$n" -v b="$(of "$baselines")" -v size="$(stat -c %s "$capture")" -v runs="$runs" 'BEGIN {
  printf "%d documents, %.1f MB, %d rounds (medians)\nDeserialize alone:                  %.3f s\n", n, size / 1e6, runs, b
}'
for i in "${!commands[@]}"; do
  awk -v t="$(of "${times[$i]}")" -v r="$(of "${ratios[$i]}")" -v what="velmora ${commands[$i]}:" \
    'BEGIN { printf "%-35s %.3f s, ratio %.2f\n", what, t, r }'
done
awk -v r="$(of "$piped")" 'BEGIN { printf "%-35s ratio %.2f to the file read directly\n", "cat capture | velmora decode:", r }'
awk -v r="$(of "$together")" 'BEGIN { printf "%-35s ratio %.2f to one document a line\n", "velmora decode, all on one line:", r }'
