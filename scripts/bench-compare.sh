#!/usr/bin/env bash
# Compares this tree's library with another build of it in one benchmark
# program: build/bench/bench/velmora_bench (scripts/bench.sh builds it) runs
# with each libvelmora.so.1 swapped in through LD_LIBRARY_PATH, in
# alternating runs, and the medians of each row's ratio to bare cJSON are
# printed side by side.
#
#   scripts/bench-compare.sh OTHER_LIB_DIR [ROUNDS [FILTER]]
#
# OTHER_LIB_DIR holds the other libvelmora.so.1, for instance the build/bench
# of a worktree of the previous commit:
#   git worktree add /tmp/before HEAD~1 && (cd /tmp/before && scripts/bench.sh --benchmark_filter=none)
#   scripts/bench-compare.sh /tmp/before/build/bench 3 Ratio
# ROUNDS (default 3) runs of each library; FILTER (default Ratio) selects the
# benchmarks as --benchmark_filter does.
set -euo pipefail
cd "$(dirname "$0")/.."
other=$(realpath "${1:?usage: scripts/bench-compare.sh OTHER_LIB_DIR [ROUNDS [FILTER]]}")
rounds=${2:-3}
filter=${3:-Ratio}
[ -e "$other/libvelmora.so.1" ] || { echo "bench-compare.sh: no libvelmora.so.1 in $other" >&2; exit 64; }
./scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build build/bench --target velmora_bench velmora
bin=build/bench/bench/velmora_bench
this=$(realpath build/bench)
out=build/bench/compare
rm -rf "$out" && mkdir -p "$out"
for r in $(seq 1 "$rounds"); do
  for side in other this; do
    if [ "$side" = other ]; then lib=$other; else lib=$this; fi
    echo "round $r: $side" >&2
    LD_LIBRARY_PATH=$lib "$bin" --benchmark_filter="$filter" --benchmark_min_time=0.5 \
      --benchmark_out="$out/$side-$r.json" --benchmark_out_format=json >/dev/null
  done
done
python3 - "$out" <<'PY'
import glob, json, statistics, sys
from collections import defaultdict
ratios = defaultdict(lambda: defaultdict(list))
for side in ("other", "this"):
    for path in sorted(glob.glob(f"{sys.argv[1]}/{side}-*.json")):
        for b in json.load(open(path))["benchmarks"]:
            if b.get("run_type") == "iteration" and "ratio" in b:
                ratios[b["name"]][side].append(b["ratio"])
print("| Benchmark | other | this | this / other |")
print("|---|---:|---:|---:|")
for name, sides in ratios.items():
    o, t = statistics.median(sides["other"]), statistics.median(sides["this"])
    print(f"| {name} | {o:.2f} | {t:.2f} | {t / o:.3f} |")
PY
