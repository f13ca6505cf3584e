#!/usr/bin/env python3
"""Markdown tables from the JSON output of velmora_bench (scripts/bench.sh --table).

Prints the library/floor ratio of every message and side, the cost per record
of the live-view request across its record counts, and the thread scaling
(throughput on N threads divided by throughput on 1 thread). Runs repeated
with --benchmark_repetitions are summarised by their median.
"""
import json
import re
import statistics
import sys
from collections import defaultdict


def load(path):
    with open(path) as f:
        data = json.load(f)
    ratio = defaultdict(lambda: defaultdict(list))  # message -> side -> runs
    scaling = defaultdict(lambda: defaultdict(list))  # (message, op) -> threads -> ips
    rounds = defaultdict(lambda: defaultdict(list))  # (message, op) -> threads -> scaling
    typed = defaultdict(lambda: defaultdict(list))  # message -> side -> runs (typed / C)
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or "error_occurred" in b:
            continue
        parts = b["name"].split("/")
        if parts[0] == "Ratio" and len(parts) == 3:
            ratio[parts[1]][parts[2]].append(b)
        elif parts[0] == "Typed" and len(parts) == 3:
            typed[parts[1]][parts[2]].append(b)
        elif parts[0] == "Throughput" and len(parts) >= 3:
            scaling[(parts[1], parts[2])][b["threads"]].append(b["items_per_second"])
        elif parts[0] == "Scaling" and len(parts) >= 4:
            threads = int(parts[3].split(":")[1])
            rounds[(parts[1], parts[2])][threads].append(b["scaling"])
    return data.get("context", {}), ratio, scaling, rounds, typed


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def duration(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def rate(ips):
    for unit, scale in (("M", 1e6), ("k", 1e3)):
        if ips >= scale:
            return f"{ips / scale:.3g}{unit}/s"
    return f"{ips:.3g}/s"


def ratio_table(ratio):
    print("Library / bare cJSON on the same document (median of interleaved batches;")
    print("the library's time per call in brackets). The last column divides by the")
    print("floor plus allocating, zero-filling and freeing a block of the library's size:")
    print()
    print("| Message | Text bytes | Serialize | Deserialize | Deserialize / (floor + block) |")
    print("|---|---:|---:|---:|---:|")
    for message, sides in ratio.items():
        cells = []
        for side in ("Serialize", "Deserialize"):
            runs = sides.get(side) or (sides.get("AlarmRequestSerialize") if side == "Serialize" else None)
            cells.append(f"{median(runs, 'ratio'):.2f} ({duration(median(runs, 'lib_ns'))})" if runs else "–")
        runs = sides.get("Deserialize")
        cells.append(f"{median(runs, 'block_ratio'):.2f}" if runs and "block_ratio" in runs[0] else "–")
        any_runs = next(iter(sides.values()))
        print(f"| {message} | {median(any_runs, 'text_bytes'):.0f} | " + " | ".join(cells) + " |")
    print()


def per_record_table(ratio):
    live = sorted(
        ((int(m.group(1)), sides) for name, sides in ratio.items()
         if (m := re.fullmatch(r"LiveView_1003x(\d+)", name))),
        key=lambda x: x[0])
    if not live:
        return
    print("Live view request 0x1003, cost per record (ns; floor = bare cJSON):")
    print()
    print("| Records | Serialize | floor | Deserialize | floor |")
    print("|---:|---:|---:|---:|---:|")

    def cells(sides, key):
        out = []
        for side in ("Serialize", "Deserialize"):
            runs = sides.get(side)
            out += [f"{median(runs, key):.0f}" if runs else "–",
                    f"{median(runs, 'floor_' + key):.0f}" if runs else "–"]
        return out

    for n, sides in live:
        print("| " + " | ".join([str(n)] + cells(sides, "ns_per_record")) + " |")
    print()


def scaling_table(scaling):
    if not scaling:
        return
    counts = sorted({t for per in scaling.values() for t in per})
    print("Thread scaling: throughput on N threads / throughput on 1 thread "
          "(the 1-thread column is the throughput itself):")
    print()
    print("| Message | Operation | " + " | ".join(f"{t} thr" for t in counts) + " |")
    print("|---|---|" + "---:|" * len(counts))
    for (message, op), per in scaling.items():
        base = statistics.median(per[1]) if per.get(1) else None
        cells = []
        for t in counts:
            if not per.get(t):
                cells.append("–")
            elif t == 1:
                cells.append(rate(base))
            else:
                cells.append(f"{statistics.median(per[t]) / base:.2f}" if base else "–")
        print(f"| {message} | {op} | " + " | ".join(cells) + " |")
    print()


def rounds_table(rounds):
    if not rounds:
        return
    counts = sorted({t for per in rounds.values() for t in per})
    print("Thread scaling in alternating rounds (one thread, then N threads, about 10 ms each):")
    print("the best N-thread round / the best one-thread round:")
    print()
    print("| Message | Operation | " + " | ".join(f"{t} thr" for t in counts) + " |")
    print("|---|---|" + "---:|" * len(counts))
    for (message, op), per in rounds.items():
        cells = [f"{statistics.median(per[t]):.2f}" if per.get(t) else "–" for t in counts]
        print(f"| {message} | {op} | " + " | ".join(cells) + " |")
    print()


def typed_table(typed):
    print("velmora.hpp / the C calls on the same message (median of interleaved batches;")
    print("the typed call's time in brackets):")
    print()
    print("| Message | Serialize | Deserialize |")
    print("|---|---:|---:|")
    for message, sides in typed.items():
        cells = []
        for side in ("Serialize", "Deserialize"):
            runs = sides.get(side)
            cells.append(f"{median(runs, 'ratio'):.3f} ({duration(median(runs, 'lib_ns'))})" if runs else "–")
        print(f"| {message} | " + " | ".join(cells) + " |")
    print()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_table.py velmora_bench.json")
    context, ratio, scaling, rounds, typed = load(sys.argv[1])
    print(f"velmora {context.get('velmora_version', '?')}, cJSON {context.get('cjson_version', '?')}, "
          f"{context.get('num_cpus', '?')} CPUs, load average at start "
          f"{', '.join(f'{x:.1f}' for x in context.get('load_avg', []))}")
    print()
    if ratio:
        ratio_table(ratio)
        per_record_table(ratio)
    if typed:
        typed_table(typed)
    scaling_table(scaling)
    rounds_table(rounds)


if __name__ == "__main__":
    main()
