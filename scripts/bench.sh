#!/usr/bin/env bash
# Builds the benchmark in Release (build/bench, -DVELMORA_BUILD_BENCH=ON) and runs
# it; every argument goes on to velmora_bench (e.g. --benchmark_filter=Ratio).
# With --table the run is also written as JSON to build/bench/velmora_bench.json,
# the benchmark's own output goes to stderr, and stdout gets Markdown tables of
# the ratios to bare cJSON and of the thread scaling.
set -euo pipefail
cd "$(dirname "$0")/.."
table=0
args=()
for a in "$@"; do
  if [ "$a" = --table ]; then table=1; else args+=("$a"); fi
done
./scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build build/bench --target velmora_bench
bin=build/bench/bench/velmora_bench
# Half a second per benchmark: enough batch pairs for stable medians, and
# the whole run takes about five minutes on a 15-core machine.
# A --benchmark_min_time given on the command line comes later and wins.
defaults=(--benchmark_min_time=0.5)
if ((table)); then
  json=build/bench/velmora_bench.json
  "$bin" "${defaults[@]}" --benchmark_out="$json" --benchmark_out_format=json "${args[@]}" >&2
  python3 scripts/bench_table.py "$json"
else
  exec "$bin" "${defaults[@]}" "${args[@]}"
fi
