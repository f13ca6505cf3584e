# The signatures of velmora; the field names (_fields.pyi) and the dtypes
# (dtypes.pyi) are generated from the message descriptions.
from typing import Any, Iterable, Literal, Mapping, Optional, Sequence, Union, overload

import numpy as np
import pandas

from . import dtypes as dtypes
from ._fields import FieldName

__all__: list[str]

REQUEST: int
RESPONSE: int
NOTIFICATION: int

class Place:
    file: Optional[str]
    line: int
    column: int
    offset: int
    number: int
    def __init__(self, file: Optional[str], line: int, column: int = ..., offset: int = ..., number: int = ...) -> None: ...

class Span:
    line: int
    column: int
    begin: int
    end: int

class Field:
    path: str
    offset: int
    width: int
    kind: str
    read: str
    written: Optional[str]
    secret: bool
    key: Optional[Span]
    value: Optional[Span]

class Shown:
    what: Literal["value", "absent", "not read", "header alone", "items"]
    text: Optional[str]
    count: int
    words: str

class Fix:
    span: Span
    text: str

class Finding:
    kind: str
    path: str
    field: Optional[int]
    place: Optional[Span]
    before: Shown
    after: Shown
    words: str
    fix: Optional[Fix]

class Fault:
    what: Literal["cut", "faulty"]
    path: str
    offset: int
    size: int
    field: Optional[int]

class Report:
    place: Place
    input: Literal["json", "block"]
    status: int
    reason: str
    lenient: str
    error: Optional[Span]
    block: bytes
    header: Optional[bytes]
    member: Optional[str]
    fields: list[Field]
    findings: list[Finding]
    canonical: Optional[str]
    canonical_status: int
    header_bytes: int
    fault: Optional[Fault]
    @property
    def accepted(self) -> bool: ...

class Error(Exception):
    status: int
    reason: str
    place: Optional[Place]
    def __init__(self, reason: str, status: Optional[int] = ..., place: Optional[Place] = ...) -> None: ...

class Failed(Error): ...
class BadVersion(Error): ...
class Unsupported(Error): ...
class InvalidArgument(Error): ...
class NoMemory(Error): ...
class BadDocument(Error): ...

class Records(np.ndarray[Any, np.dtype[np.void]]):
    @overload
    def __getitem__(self, key: FieldName) -> np.ndarray[Any, Any]: ...
    @overload
    def __getitem__(self, key: Union[int, np.integer[Any]]) -> np.void: ...
    @overload
    def __getitem__(self, key: Any) -> Any: ...

class Message:
    header: np.void
    records: Optional[Records]
    prefix: Optional[Records]
    layout: Optional[str]
    @property
    def cmd(self) -> int: ...
    @property
    def type(self) -> int: ...
    @property
    def name(self) -> str: ...
    @property
    def bytes(self) -> memoryview: ...
    @property
    def parameters(self) -> memoryview: ...

Header = Union[np.void, Message, bytes]
RecordsLike = Union[np.ndarray[Any, np.dtype[np.void]], Sequence[Mapping[FieldName, Any]], bytes, bytearray, memoryview]

def text(value: Union[bytes, np.bytes_, np.ndarray[Any, Any]]) -> Any: ...
def deserialize(text: Union[str, bytes]) -> Message: ...
def serialize(header: Header, records: Optional[RecordsLike] = ..., prefix: Optional[Union[np.ndarray[Any, Any], np.void, Mapping[FieldName, Any]]] = ...) -> str: ...
def header(cmd: int, type: int, seq: int = ..., name: str = ..., pwd: str = ...) -> np.void: ...
def push_payload(tokens: str, message: str) -> str: ...
def bad_tokens(text: str) -> str: ...
def version() -> tuple[int, int, str]: ...
def records_array(dtype: Union[np.dtype[np.void], str], items: Iterable[Mapping[FieldName, Any]]) -> np.ndarray[Any, np.dtype[np.void]]: ...
def inspect(message: Union[str, bytes], show_secrets: bool = ...) -> Report: ...
def lint(message: Union[str, bytes], show_secrets: bool = ...) -> list[Finding]: ...
def read_capture(source: Any, show_secrets: bool = ...) -> pandas.DataFrame: ...
def records_frame(capture: Any, cmd: Optional[int] = ..., type: Optional[int] = ..., show_secrets: bool = ...) -> pandas.DataFrame: ...
