"""velmora for Python: messages between JSON text and the binary records of
velmora.h, with records as NumPy structured arrays.

    >>> import velmora
    >>> msg = velmora.deserialize(text)
    >>> msg.records["Channel"]        # a read-only view of the block itself
"""

from __future__ import annotations

from typing import Any, Iterable, Mapping, Optional, Union

import numpy as np

from . import _velmora, dtypes
from ._errors import (BadDocument, BadVersion, Error, Failed, InvalidArgument, NoMemory, Place,
                      Unsupported)
from ._inspect import Fault, Field, Finding, Fix, Report, Shown, Span
from ._layouts import PAIRS

__all__ = [
    "Message", "deserialize", "serialize", "header", "push_payload", "bad_tokens", "version", "text",
    "records_array", "read_capture", "records_frame", "inspect", "lint", "dtypes", "Place", "Report", "Field",
    "Finding", "Fix", "Fault", "Span", "Shown",
    "Error", "BadDocument", "Unsupported", "BadVersion", "NoMemory", "InvalidArgument", "Failed",
    "REQUEST", "RESPONSE", "NOTIFICATION",
]

# The message types of the header's Type.
REQUEST: int = _velmora.REQUEST
RESPONSE: int = _velmora.RESPONSE
NOTIFICATION: int = _velmora.NOTIFICATION

HEADER = dtypes.by_name("MessageHeader")
_TYPE_NAMES = {REQUEST: "request", RESPONSE: "response", NOTIFICATION: "notification"}


def text(value: Union[bytes, np.bytes_, np.ndarray]) -> Union[str, np.ndarray]:
    """A text field as the engine writes it: its bytes up to the first NUL,
    as UTF-8 (a byte that is not part of a character becomes U+FFFD). An
    array of text fields gives an array of str."""
    if isinstance(value, np.ndarray):
        return np.array([text(v) for v in value.ravel()], dtype=object).reshape(value.shape)
    return bytes(value).split(b"\0", 1)[0].decode("utf-8", "replace")


class Message:
    """A decoded message: the header, and the records (and prefix) of its
    pair as structured arrays that view the block's own bytes. The arrays are
    read-only and keep the block alive; `.copy()` of one gives a writable
    array of its own."""

    __slots__ = ("_block", "records", "prefix", "layout", "_header", "__weakref__")

    def __init__(self, block: Any, records: Optional[np.ndarray], prefix: Optional[np.ndarray],
                 layout: Optional[str]) -> None:
        self._block, self.records, self.prefix, self.layout = block, records, prefix, layout
        self._header = None

    @property
    def header(self) -> np.void:
        """The MessageHeader, a read-only record in the block."""
        if self._header is None:
            self._header = np.frombuffer(self._block, HEADER, 1)[0]
        return self._header

    @property
    def cmd(self) -> int:
        return int(self.header["Cmd"])

    @property
    def type(self) -> int:
        return int(self.header["Type"])

    @property
    def name(self) -> str:
        """The command's name: the member of "Parameter" its pair stands under
        ("RealPlayReq"), or "" for a pair without one."""
        pair = PAIRS.get((self.cmd, self.type))
        return pair[0] if pair else ""

    @property
    def bytes(self) -> memoryview:
        """The whole block, header included (read-only)."""
        return memoryview(self._block)

    @property
    def parameters(self) -> memoryview:
        """The bytes after the header, as serialize() takes them back."""
        return memoryview(self._block)[HEADER.itemsize:]

    def __repr__(self) -> str:
        h = self.header
        what = f"0x{self.cmd:04X}" + (f" {self.name}" if self.name else "")
        what += f" {_TYPE_NAMES.get(self.type, f'type {self.type}')} SeqNo={int(h['SeqNo'])}"
        if self.records is not None:
            what += f", {len(self.records)} {dtypes.name_of(self.records.dtype)}"
        if self.prefix is not None:
            what += f" after a {dtypes.name_of(self.prefix.dtype)}"
        if self.layout:
            what += f", packed {self.layout} ({len(self.parameters)} bytes)"
        return f"<velmora.Message {what}>"


def inspect(message: Union[str, bytes], show_secrets: bool = False) -> "Report":
    """The inspection's report of one message (a JSON document, or the bytes
    of a binary block): the same data the velmora program and the page show.
    A refusal is a report with its status, not an exception."""
    from . import _tools

    return _tools.inspect(message, show_secrets)


def lint(message: Union[str, bytes], show_secrets: bool = False) -> list:
    """The linter's findings of one message, as `velmora lint` shows them."""
    return inspect(message, show_secrets).findings


def deserialize(text: Union[str, bytes]) -> Message:
    """A JSON document into its block (Deserialize). A refusal raises the
    Error of its status with the engine's reason and the place."""
    try:
        return Message(*_velmora.deserialize(text))
    except Error as e:
        if not isinstance(text, (str, bytes)):
            raise
        # The engine's reason and place, from the inspection: only refusals pay for it.
        try:
            from . import _tools

            report = _tools.inspect(text, False, True)
        except ImportError:
            raise e from None
        if report.status != e.status:  # a refusal of the interface itself (a NUL inside): its words stand
            raise e from None
        stop = report.error
        place = Place(None, stop.line, stop.column, stop.begin) if stop else None
        raise type(e)(report.reason or e.reason, e.status, place) from None


def _header_bytes(h: Any) -> bytes:
    if isinstance(h, Message):
        return h.header.tobytes()
    if isinstance(h, (np.void, np.ndarray)):
        if h.dtype != HEADER:
            raise TypeError(f"a header is a MessageHeader record, not of dtype {h.dtype}")
        return h.tobytes()
    if isinstance(h, (bytes, bytearray, memoryview)):
        return bytes(h)
    raise TypeError(f"a header is a MessageHeader record, a Message or 96 bytes, not {type(h).__name__}")


def _check_value(field: str, fmt: np.dtype, value: Any) -> Any:
    """`value` for a field of format `fmt`, or ValueError naming both."""
    if fmt.kind == "S":
        raw = value.encode("utf-8") if isinstance(value, str) else bytes(value)
        if b"\0" in raw or len(raw) >= fmt.itemsize:
            raise ValueError(f"{field}: {value!r} does not fit a text of {fmt.itemsize - 1} bytes without NUL")
        return raw
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, (int, np.integer)):
        raise ValueError(f"{field}: {value!r} is no integer")
    info = np.iinfo(fmt)
    if not info.min <= int(value) <= info.max:
        raise ValueError(f"{field}: {value!r} does not fit {fmt.name} ({info.min}..{info.max})")
    return int(value)


def _fill(target: np.void, dtype: np.dtype, item: Mapping[str, Any], where: str) -> None:
    if not isinstance(item, Mapping):
        raise ValueError(f"{where}: {item!r} is no dict of fields")
    for key, value in item.items():
        if key not in dtype.names:
            raise ValueError(f"{where}: unknown field {key!r} = {value!r} (fields: {', '.join(dtype.names)})")
        sub = dtype.fields[key][0]
        field = f"{where}.{key}"
        if sub.subdtype is not None:
            base, shape = sub.subdtype
            values = list(value)
            if len(values) > shape[0]:
                raise ValueError(f"{field}: {len(values)} entries do not fit {shape[0]}")
            for i, v in enumerate(values):
                if base.names:
                    _fill(target[key][i], base, v, f"{field}[{i}]")
                else:
                    target[key][i] = _check_value(f"{field}[{i}]", base, v)
        elif sub.names:
            _fill(target[key], sub, value, field)
        else:
            target[key] = _check_value(field, sub, value)


def records_array(dtype: Union[np.dtype, str], items: Iterable[Mapping[str, Any]]) -> np.ndarray:
    """A structured array of `dtype` (or the struct's name) from dicts of
    fields; fields not given are zero. An unknown key, or a value that does
    not fit its field, is a ValueError naming the field and the value."""
    dt = dtypes.by_name(dtype) if isinstance(dtype, str) else dtype
    items = list(items)
    out = np.zeros(len(items), dt)
    for i, item in enumerate(items):
        _fill(out[i], dt, item, f"{dtypes.name_of(dt)}[{i}]")
    return out


def _pair(h: bytes) -> tuple:
    hdr = np.frombuffer(h, HEADER, 1)[0]
    return PAIRS.get((int(hdr["Cmd"]), int(hdr["Type"])), ("", None, None, None, False, False))


def _struct_array(value: Any, struct: Optional[str], role: str) -> np.ndarray:
    if isinstance(value, np.ndarray) or isinstance(value, np.void):
        arr = np.atleast_1d(value)
        name = dtypes.name_of(arr.dtype)
        if name is None:
            if struct is None or arr.dtype != dtypes.by_name(struct):
                raise TypeError(f"the {role} are an array of dtype {arr.dtype}, no struct of velmora.dtypes")
            name = struct
        return np.ascontiguousarray(arr), name
    if struct is None:
        raise TypeError(f"the pair takes no {role} of records; give the parameter bytes")
    return records_array(struct, value if role == "records" else [value]), struct


def serialize(header: Any, records: Any = None, prefix: Any = None) -> str:
    """A message into its JSON document (Serialize).

    `header` is a MessageHeader record (velmora.header()) or a Message, whose
    records and prefix are taken when none are given. `records` is a
    structured array of the pair's dtype, a list of dicts of fields, or the
    parameter bytes as they follow the header in a block (bytes or any
    buffer, passed to the library as given). `prefix` is the pair's prefix
    record (an array of one, or a dict), when it has one."""
    if isinstance(header, Message) and records is None and prefix is None:
        if header.records is None:
            return _velmora.serialize_bytes(header.header.tobytes(), header.parameters)
        records, prefix = header.records, header.prefix
    h = _header_bytes(header)
    if records is None and prefix is None:
        return _velmora.serialize_bytes(h, None)
    if isinstance(records, (bytes, bytearray, memoryview)) and prefix is None:
        return _velmora.serialize_bytes(h, records)
    _, record, prefix_struct, _, _, _ = _pair(h)
    arr, name = _struct_array([] if records is None else records, record, "records")
    if prefix is None:
        return _velmora.serialize_records(h, name, arr, None, None)
    parr, pname = _struct_array(prefix, prefix_struct, "prefix")
    if len(parr) != 1:
        raise ValueError(f"a prefix is one record, not {len(parr)}")
    return _velmora.serialize_records(h, name, arr, pname, parr)


def header(cmd: int, type: int, seq: int = 0, name: str = "", pwd: str = "") -> np.void:
    """A MessageHeader for (cmd, type): Version, Type and Cmd filled, SeqNo as
    given; a Name or Pwd longer than its field reads back (31 and 15 bytes of
    UTF-8) or holding a NUL is an InvalidArgument. `.copy()` of it is writable."""
    return np.frombuffer(_velmora.header(cmd, type, seq, name, pwd), HEADER, 1)[0]


def push_payload(tokens: str, message: str) -> str:
    """The push-alarm payload from "&&"-separated tokens and key=value segments."""
    return _velmora.push_payload(tokens, message)


def bad_tokens(text: str) -> str:
    """The tokens a push service's reply rejects, joined with "&&" ("" for none)."""
    return _velmora.bad_tokens(text)


def version() -> tuple:
    """(version, revision, text) of the loaded library."""
    return _velmora.version()


def read_capture(source: Any, show_secrets: bool = False) -> "pandas.DataFrame":  # noqa: F821
    """A capture as a pandas DataFrame, one row per message (see velmora._capture)."""
    from ._capture import read_capture as read

    return read(source, show_secrets=show_secrets)


def records_frame(capture: Any, cmd: Optional[int] = None, type: Optional[int] = None,
                  show_secrets: bool = False) -> "pandas.DataFrame":  # noqa: F821
    """One row per record of the accepted messages of a capture (see velmora._capture)."""
    from ._capture import records_frame as frame

    return frame(capture, cmd=cmd, type=type, show_secrets=show_secrets)
