"""Captures as a Dask DataFrame, decoded on the workers of a Dask cluster.

    >>> from distributed import Client
    >>> client = Client("tcp://scheduler:8786")      # or a LocalCluster
    >>> frame = velmora.dask.read_captures("logs/*.jsonl")
    >>> frame.groupby("Cmd").size().compute()

One partition per file; each worker reads its file with velmora.read_capture,
so the rows are exactly those of the single-process reader."""

from __future__ import annotations

import glob
import os
from typing import Iterable, Union

from . import _capture

__all__ = ["read_captures"]


def _paths(paths_or_glob: Union[str, os.PathLike, Iterable]) -> list:
    if isinstance(paths_or_glob, (str, os.PathLike)):
        name = os.fspath(paths_or_glob)
        found = sorted(glob.glob(name)) if glob.has_magic(name) else [name]
        if not found:
            raise FileNotFoundError(f"no capture matches {name!r}")
        return found
    return [os.fspath(p) for p in paths_or_glob]


def _read(path: str, show_secrets: bool):
    return _capture.read_capture(path, show_secrets=show_secrets)


def read_captures(paths_or_glob: Union[str, os.PathLike, Iterable], show_secrets: bool = False):
    """A Dask DataFrame of the captures named (a glob pattern, a path or a
    list of paths), one partition per file, with read_capture's columns; the
    files are read where the partitions are computed (the workers of the
    cluster of the current distributed Client, or Dask's default scheduler)."""
    import dask
    import dask.dataframe as dd

    parts = [dask.delayed(_read)(p, show_secrets) for p in _paths(paths_or_glob)]
    return dd.from_delayed(parts, meta=_capture.empty_frame(), verify_meta=False)
