"""The Python package's speed, side by side in one run (a benchmark, not a test):

1. velmora.deserialize of the 16-record live-view document, records array
   included, against the C Deserialize of the same text timed in this
   process, and against what a Python user would write instead: json.loads
   and a structured array built from the dicts;
2. read_capture of a 100 000-line capture against the program's
   `decode --format json` of the same file;
3. velmora.dask.read_captures on a LocalCluster of two worker processes
   against read_capture of the same files in one process.

    PYTHONPATH=<build>/python python3 bench/python_bench.py --program <build>/bin/velmora

scripts/bench-python.sh builds the Release package and runs this."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

import numpy as np

import velmora


def best(f, repeat, rounds=7):
    """The best of `rounds` timings of `repeat` calls, seconds per call."""
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        for _ in range(repeat):
            f()
        times.append((time.perf_counter() - start) / repeat)
    return min(times)


def live_view(n, seq=1):
    records = velmora.records_array("RealPlayReq_1003",
                                    [{"Channel": 1 + i % 256, "StreamType": 1 + i % 2} for i in range(n)])
    return velmora.serialize(velmora.header(0x1003, velmora.REQUEST, seq, name="op"), records)


def deserialize_row():
    text = live_view(16)
    dt = velmora.dtypes.RealPlayReq_1003
    keys = dt.names

    def ours():
        return velmora.deserialize(text).records

    def by_hand():
        doc = json.loads(text)
        return np.array([tuple(r[k] for k in keys) for r in doc["Parameter"]["RealPlayReq"]], dtype=dt)

    assert ours().tolist() == by_hand().tolist()
    repeat = 20000
    c = min(velmora._velmora.time_deserialize(text, repeat) for _ in range(7))
    py = best(ours, repeat)
    hand = best(by_hand, repeat // 4)
    return c, py, hand


def run_program(program, path):
    with open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        subprocess.run([program, "decode", "--format", "json", path], stdout=sink, check=False)
        return time.perf_counter() - start


def capture_row(program, folder):
    path = os.path.join(folder, "capture.jsonl")
    with open(path, "w") as f:
        for i in range(100000):
            f.write(live_view(1 + i % 16, seq=i) + "\n")
    frame = velmora.read_capture(path)
    assert len(frame) == 100000 and (frame["status"] == 0).all()
    ours = min(best(lambda: velmora.read_capture(path), 1, rounds=1) for _ in range(5))
    theirs = min(run_program(program, path) for _ in range(5))
    return path, ours, theirs


def dask_row(path, files):
    import distributed
    import pandas as pd

    import velmora.dask

    folder = os.path.dirname(path)
    paths = []
    for i in range(files):
        p = os.path.join(folder, f"part{i}.jsonl")
        os.link(path, p) if not os.path.exists(p) else None
        paths.append(p)
    start = time.perf_counter()
    alone = pd.concat([velmora.read_capture(p) for p in paths], ignore_index=True)
    one = time.perf_counter() - start
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=40) as cluster, distributed.Client(cluster):
        frame = velmora.dask.read_captures(paths)
        frame.map_partitions(len).compute()  # the workers started and importing
        times, counted = [], []
        for _ in range(3):
            start = time.perf_counter()
            got = frame.compute()
            times.append(time.perf_counter() - start)
            start = time.perf_counter()
            counts = frame.groupby("status_name").size().compute()
            counted.append(time.perf_counter() - start)
    assert len(got) == len(alone) and counts.sum() == len(alone)
    return len(alone), one, min(times), min(counted)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the velmora program of the same build")
    parser.add_argument("--files", type=int, default=8, help="capture files for the Dask row")
    args = parser.parse_args()
    print(f"velmora {velmora.version()[2]}; Python {sys.version.split()[0]}, NumPy {np.__version__}; "
          f"load average {os.getloadavg()[0]:.1f}")
    c, py, hand = deserialize_row()
    print(f"deserialize, 16-record live view: {py * 1e6:.2f} us; C Deserialize {c * 1e6:.2f} us "
          f"(ratio {py / c:.2f}, at most 1.3); json.loads + array {hand * 1e6:.2f} us (ratio {py / hand:.2f}, at most 0.5)")
    with tempfile.TemporaryDirectory(dir=os.environ.get("VELMORA_BENCH_SCRATCH")) as folder:
        path, ours, theirs = capture_row(args.program, folder)
        print(f"read_capture, 100000 lines: {ours:.3f} s; velmora decode --format json {theirs:.3f} s "
              f"(ratio {ours / theirs:.2f}, at most 2)")
        n, one, two, counted = dask_row(path, args.files)
        print(f"dask, {args.files} files of 100000 lines: one process {one:.2f} s, two worker processes {two:.2f} s "
              f"(speed-up {one / two:.2f}); per message {one / n * 1e6:.2f} us in one process, "
              f"{two * 2 / n * 1e6:.2f} us of worker time on the cluster; messages per status counted on the "
              f"workers {counted:.2f} s (speed-up {one / counted:.2f})")


if __name__ == "__main__":
    main()
