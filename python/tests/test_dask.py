"""The Dask reader on a cluster of two worker processes gives the frame the
single-process reader gives."""

import os

import pandas as pd
import pytest

import velmora
from conftest import ROOT, live_view

distributed = pytest.importorskip("distributed")
import velmora.dask  # noqa: E402


def test_two_worker_processes_give_the_single_process_frame(tmp_path):
    paths = []
    for i in range(5):
        path = tmp_path / f"capture{i}.jsonl"
        lines = [live_view(1 + (i + j) % 16, seq=100 * i + j) for j in range(40)]
        lines[7] = "{cut"
        lines[9] = open(os.path.join(ROOT, "tests", "cli", "pretty.json")).read().strip()  # over many lines
        path.write_text("\n".join(lines) + "\n")
        paths.append(path)
    alone = pd.concat([velmora.read_capture(p) for p in sorted(paths)], ignore_index=True)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=40) as cluster, distributed.Client(cluster) as client:
        frame = velmora.dask.read_captures(str(tmp_path / "capture*.jsonl"))
        assert frame.npartitions == 5
        # Blocks of a file: cut where a line starts a document, lines counted on.
        blocks = velmora.dask.read_captures(sorted(paths), blocksize=6000)
        assert blocks.npartitions >= 2 * len(paths)
        pd.testing.assert_frame_equal(blocks.compute().reset_index(drop=True), alone)
        # The files are decoded where the partitions are held: on both workers.
        held = client.persist(frame)
        distributed.wait(held)
        holders = {w for ws in client.who_has(held).values() for w in ws}
        got = held.compute().reset_index(drop=True)
        pids = set(client.run(os.getpid).values())
    assert len(holders) == 2 and len(pids) == 2 and os.getpid() not in pids
    pd.testing.assert_frame_equal(got, alone)
    assert (got["status"] != 0).sum() == 5


def test_no_capture_matches():
    with pytest.raises(FileNotFoundError):
        velmora.dask.read_captures("/nonexistent/*.jsonl")
