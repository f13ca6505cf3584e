"""Captures as pandas frames: what the velmora program reads (JSON lines,
pretty-printed documents, hex paragraphs, framed blocks), read by the
program's own readers (velmora._tools), one row per message. A message the
library refuses is a row with its status and reason, never dropped."""

from __future__ import annotations

import os
from typing import Any, Optional

import numpy as np

from . import NOTIFICATION, REQUEST, RESPONSE, _tools, dtypes, text
from ._errors import BY_STATUS
from ._layouts import PAIRS

HEADER = dtypes.by_name("MessageHeader")
_TYPES = {REQUEST: "request", RESPONSE: "response", NOTIFICATION: "notification"}
_STATUS_NAMES = {0: "Ok", **{s: c.__name__ for s, c in BY_STATUS.items()}}
# The columns of read_capture, in order.
COLUMNS = ["file", "line", "column", "block", "status", "status_name", "reason", "Cmd", "name", "Type",
           "type_name", "SeqNo", "Version", "Name", "Pwd", "records", "record_type"]


def _content(source: Any) -> tuple:
    """(bytes, name) of a path or an open file."""
    if isinstance(source, (str, os.PathLike)):
        with open(source, "rb") as f:
            return f.read(), os.fspath(source)
    if isinstance(source, (bytes, bytearray)):
        return bytes(source), "<bytes>"
    data = source.read()
    if isinstance(data, str):
        data = data.encode("utf-8")
    return data, getattr(source, "name", "<file>")


def _rows(source: Any, keep_blocks: bool) -> list:
    data, name = _content(source)
    return _tools.read(data, str(name), keep_blocks)


def _frame(rows: list, show_secrets: bool) -> "pandas.DataFrame":  # noqa: F821
    import pandas as pd

    n = len(rows)
    cols = list(zip(*rows)) if rows else [()] * 14
    file, line, column, block, status, reason, headers, count, record = cols[:9]
    has = np.array([h is not None for h in headers], dtype=bool)
    # A refusal of the dispatch knows the Version, Type and Cmd it judged, no more.
    whole = has & ~np.array(cols[13], dtype=bool)
    raw = b"".join(h if h is not None else bytes(HEADER.itemsize) for h in headers)
    hdr = np.frombuffer(raw, HEADER, n) if n else np.zeros(0, HEADER)

    def ints(values: np.ndarray, known: np.ndarray = has) -> Any:
        return pd.arrays.IntegerArray(np.where(known, values, 0).astype(np.int64), ~known)

    cmd = hdr["Cmd"].astype(np.int64)
    typ = hdr["Type"].astype(np.int64)
    names = [PAIRS.get((int(c), int(t)), ("",))[0] if h else None for c, t, h in zip(cmd, typ, has)]
    pwd = [text(p) if h else None for p, h in zip(hdr["Pwd"], whole)]
    if not show_secrets:
        pwd = [("***" if p else p) for p in pwd]
    frame = pd.DataFrame({
        "file": pd.Series(file, dtype=object),
        "line": pd.array(line, dtype="Int64"),
        "column": pd.array(column, dtype="Int64"),
        "block": pd.array(block, dtype="Int64"),
        "status": pd.array(status, dtype="Int64"),
        "status_name": pd.Series([_STATUS_NAMES.get(s, f"Status{s}") for s in status], dtype=object),
        "reason": pd.Series(reason, dtype=object),
        "Cmd": ints(cmd),
        "name": pd.Series(names, dtype=object),
        "Type": ints(typ),
        "type_name": pd.Series([_TYPES.get(int(t), f"type {t}") if h else None for t, h in zip(typ, has)],
                               dtype=object),
        "SeqNo": ints(hdr["SeqNo"].astype(np.int64), whole),
        "Version": ints(hdr["Version"].astype(np.int64)),
        "Name": pd.Series([text(v) if h else None for v, h in zip(hdr["Name"], whole)], dtype=object),
        "Pwd": pd.Series(pwd, dtype=object),
        "records": pd.array(count, dtype="Int64"),
        "record_type": pd.Series(record, dtype=object),
    }, columns=COLUMNS)
    return frame


def read_capture(source: Any, show_secrets: bool = False) -> "pandas.DataFrame":  # noqa: F821
    """A capture (a path, bytes or an open file) as a DataFrame with one row
    per message: where it stands (file, line, column; a framed stream's
    block), status, status_name, reason, the header fields (Cmd, Type, SeqNo,
    Version, Name, Pwd; <NA> where a refused document gives no header), the
    command's name, the record count and type. Pwd shows "***" unless
    `show_secrets`, as the program prints it."""
    return _frame(_rows(source, False), show_secrets)


def empty_frame() -> "pandas.DataFrame":  # noqa: F821
    """The frame of a capture without messages: read_capture's columns and dtypes."""
    return _frame([], False)


def _column(values: np.ndarray) -> Any:
    if values.dtype.kind == "S":
        return [text(v) for v in values]
    if values.ndim > 1 or values.dtype.names:
        return [v.tolist() for v in values]
    return values


def records_frame(capture: Any, cmd: Optional[int] = None, type: Optional[int] = None) -> "pandas.DataFrame":  # noqa: F821
    """One row per record of the accepted messages of a capture, with the
    position of the message (file, line, column, block, SeqNo) and the pair's
    fields as columns; texts decoded as the engine writes them, arrays and
    lists as lists. `cmd` (and `type`) choose the pair; without them the
    records of every message of the capture's first record type are taken."""
    import pandas as pd

    rows = [r for r in _rows(capture, True) if r[4] == 0 and r[8] is not None]
    picked = []
    for r in rows:
        h = np.frombuffer(r[6], HEADER, 1)[0]
        if (cmd is None or int(h["Cmd"]) == cmd) and (type is None or int(h["Type"]) == type):
            picked.append((r, h))
    if not picked:
        return pd.DataFrame()
    record = picked[0][0][8]
    dt = dtypes.by_name(record)
    arrays, where = [], []
    for r, h in picked:
        if r[8] != record:
            raise ValueError(f"the messages chosen hold {record} and {r[8]} records; choose one pair by cmd and type")
        arr = np.frombuffer(r[12], dt, r[7], r[9]) if r[7] else np.zeros(0, dt)
        arrays.append(arr)
        where += [(r[0], r[1], r[2], r[3], int(h["Cmd"]), int(h["Type"]), int(h["SeqNo"]), i) for i in range(r[7])]
    all_records = np.concatenate(arrays)
    frame = pd.DataFrame(where, columns=["file", "line", "column", "block", "Cmd", "Type", "SeqNo", "index"])
    for key in dt.names:
        frame[key] = _column(all_records[key])
    return frame


__all__ = ["read_capture", "records_frame", "empty_frame", "COLUMNS"]
