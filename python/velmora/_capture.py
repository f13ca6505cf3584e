"""Captures as pandas frames: what the velmora program reads (JSON lines,
pretty-printed documents, hex paragraphs, framed blocks), read by the
program's own readers (velmora._tools), one row per message. A message the
library refuses is a row with its status and reason, never dropped."""

from __future__ import annotations

import os
from typing import Any, Optional

import numpy as np

from . import _tools, dtypes, text
# The columns of read_capture, in order.
HEADER = dtypes.by_name("MessageHeader")
# The columns of read_capture, in order: where the message stands, what the
# library said, the header's fields (as the descriptions name them), what
# the block holds. stop_line and stop_column: where the parser stopped.
COLUMNS = ["file", "line", "column", "block", "status", "status_name", "reason", "stop_line", "stop_column",
           "name", "type_name", *HEADER.names, "records", "record_type"]
_IN_HEADER = set(HEADER.names)
_WHERE_KNOWN = {"stop_line", "stop_column"}  # 0: the parser did not stop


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


def _columns(source: Any, show_secrets: bool, keep_blocks: bool) -> dict:
    data, name = _content(source)
    return _tools.read(data, str(name), show_secrets, keep_blocks)


def _frame(cols: dict) -> "pandas.DataFrame":  # noqa: F821
    import pandas as pd

    unknown = ~cols["has_header"]
    data = {}
    for key in COLUMNS:
        value = cols[key]
        if isinstance(value, np.ndarray):
            mask = unknown if key in _IN_HEADER else value == 0 if key in _WHERE_KNOWN else np.zeros(len(value), bool)
            data[key] = pd.arrays.IntegerArray(value, mask)
        else:
            data[key] = pd.Series(value, dtype=object)
    return pd.DataFrame(data, columns=COLUMNS)


def read_capture(source: Any, show_secrets: bool = False) -> "pandas.DataFrame":  # noqa: F821
    """A capture (a path, bytes or an open file) as a DataFrame with one row
    per message, from the inspection's reports: where it stands (file, line,
    column; a framed stream's block), status, status_name, reason, where the
    parser stopped, the header's fields (Version, Type, Cmd, SeqNo, Name,
    Pwd: as the engine's header reader takes them, <NA> where a refused
    document gives no header), the command's name, the record count and
    type. A secret (Pwd) shows "***" unless `show_secrets`, as the program
    prints it."""
    return _frame(_columns(source, show_secrets, False))


def read_part(path: str, start: int, end: int, show_secrets: bool = False) -> tuple:
    """(frame, lines) of the bytes [start, end) of a capture of JSON
    documents, cut where a line starts with "{" (where the reader starts a
    document whatever came before): the frame's lines count from the part's
    first, `lines` is how many lines the part holds."""
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read(end - start)
    return _frame(_tools.read(data, path, show_secrets, False)), data.count(b"\n")


def empty_frame() -> "pandas.DataFrame":  # noqa: F821
    """The frame of a capture without messages: read_capture's columns and dtypes."""
    return _frame(_tools.read(b"", "", False, False))


def _column(values: np.ndarray) -> Any:
    if values.dtype.kind == "S":
        return [text(v) for v in values]
    if values.ndim > 1 or values.dtype.names:
        return [v.tolist() for v in values]
    return values


def records_frame(capture: Any, cmd: Optional[int] = None, type: Optional[int] = None,
                  show_secrets: bool = False) -> "pandas.DataFrame":  # noqa: F821
    """One row per record of the accepted messages of a capture, with the
    position of the message (file, line, column, block, SeqNo) and the pair's
    fields as columns; texts decoded as the engine writes them, arrays and
    lists as lists; a secret's texts "***" unless `show_secrets`. `cmd` (and
    `type`) choose the pair; without them the records of every message of the
    capture's first record type are taken."""
    import pandas as pd

    cols = _columns(capture, False, True)
    picked = [i for i, (status, record) in enumerate(zip(cols["status"], cols["record_type"]))
              if status == 0 and record is not None and (cmd is None or cols["Cmd"][i] == cmd)
              and (type is None or cols["Type"][i] == type)]
    if not picked:
        return pd.DataFrame()
    record = cols["record_type"][picked[0]]
    dt = dtypes.by_name(record)
    arrays, where = [], []
    for i in picked:
        if cols["record_type"][i] != record:
            raise ValueError(f"the messages chosen hold {record} and {cols['record_type'][i]} records; "
                             "choose one pair by cmd and type")
        n = int(cols["records"][i])
        arrays.append(np.frombuffer(cols["block_bytes"][i], dt, n, cols["record_at"][i]) if n else np.zeros(0, dt))
        where += [(cols["file"][i], cols["line"][i], cols["column"][i], cols["block"][i], cols["Cmd"][i],
                   cols["Type"][i], cols["SeqNo"][i], k) for k in range(n)]
    all_records = np.concatenate(arrays)
    frame = pd.DataFrame(where, columns=["file", "line", "column", "block", "Cmd", "Type", "SeqNo", "index"])
    for key in dt.names:
        values = _column(all_records[key])
        if not show_secrets and _tools.is_secret(key) and all_records[key].dtype.kind == "S":
            values = ["***" if v else v for v in values]
        frame[key] = values
    return frame


__all__ = ["read_capture", "records_frame", "empty_frame", "COLUMNS"]
