"""Captures as a Dask DataFrame, decoded on the workers of a Dask cluster.

    >>> from distributed import Client
    >>> client = Client("tcp://scheduler:8786")      # or a LocalCluster
    >>> frame = velmora.dask.read_captures("logs/*.jsonl")
    >>> frame.groupby("Cmd").size().compute()

One partition per file, and per block of a large file of JSON documents (cut
where a line starts with "{", where the program's reader starts a document
whatever came before); the workers read their files or blocks with the same
reader as velmora.read_capture, so the rows are exactly those of the
single-process reader, line numbers included."""

from __future__ import annotations

import glob
import os
from typing import Iterable, Union

from . import _capture

__all__ = ["read_captures"]

# The block of a large JSON capture one partition reads, about.
BLOCKSIZE = 64 << 20


def _paths(paths_or_glob: Union[str, os.PathLike, Iterable]) -> list:
    if isinstance(paths_or_glob, (str, os.PathLike)):
        name = os.fspath(paths_or_glob)
        found = sorted(glob.glob(name)) if glob.has_magic(name) else [name]
        if not found:
            raise FileNotFoundError(f"no capture matches {name!r}")
        return found
    return [os.fspath(p) for p in paths_or_glob]


def _cuts(path: str, blocksize: int) -> list:
    """Where the parts of a capture start: 0 and, for a file of JSON documents
    larger than `blocksize`, the first line starting with "{" at or after each
    further multiple of it. Reads only around the cuts."""
    size = os.path.getsize(path)
    cuts = [0]
    with open(path, "rb") as f:
        head = f.read(4096).lstrip(b" \t\r\n")
        if size <= blocksize or not head.startswith(b"{"):
            return cuts
        at = blocksize
        while at < size:
            f.seek(at - 1)
            window = b""
            while True:
                chunk = f.read(1 << 20)
                if not chunk:
                    return cuts
                window += chunk
                found = window.find(b"\n{")
                if found >= 0:
                    break
            cut = at - 1 + found + 1
            cuts.append(cut)
            at = max(cut + 1, at + blocksize)
    return cuts


def _read(path: str, start: int, end: int, show_secrets: bool):
    return _capture.read_part(path, start, end, show_secrets)


def _frame_of(part):
    return part[0]


def _shifted(part, lines: int):
    frame = part[0]
    if lines:
        frame["line"] += lines
    return frame


def _lines_of(part) -> int:
    return part[1]


def _lines_before(counts: list) -> list:
    total, out = 0, []
    for n in counts:
        out.append(total)
        total += n
    return out


def read_captures(paths_or_glob: Union[str, os.PathLike, Iterable], show_secrets: bool = False,
                  blocksize: int = BLOCKSIZE):
    """A Dask DataFrame of the captures named (a glob pattern, a path or a
    list of paths) with read_capture's columns: one partition per file, and
    per `blocksize` bytes of a larger file of JSON documents. The files are
    read where the partitions are computed (the workers of the cluster of the
    current distributed Client, or Dask's default scheduler)."""
    import dask
    import dask.dataframe as dd

    parts = []
    for path in _paths(paths_or_glob):
        cuts = _cuts(path, blocksize) + [os.path.getsize(path)]
        pieces = [dask.delayed(_read)(path, a, b, show_secrets) for a, b in zip(cuts, cuts[1:])]
        if len(pieces) == 1:
            parts.append(dask.delayed(_frame_of)(pieces[0]))
            continue
        # A part's line numbers start after the lines of the parts before it.
        counts = [dask.delayed(_lines_of)(piece) for piece in pieces]
        before = dask.delayed(_lines_before, nout=len(pieces))(counts)
        parts += [dask.delayed(_shifted)(piece, before[i]) for i, piece in enumerate(pieces)]
    return dd.from_delayed(parts, meta=_capture.empty_frame(), verify_meta=False)
