"""The inspection's reports as Python objects: one message, dissected once,
as the velmora program and the page show it (velmora.inspect, velmora.lint)."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import List, Optional

from ._errors import Place


@dataclass(frozen=True)
class Span:
    """A place in the text as written: line and column (from 1; a column
    counts UTF-8 characters) and the byte range [begin, end)."""

    line: int
    column: int
    begin: int
    end: int


@dataclass(frozen=True)
class Field:
    """One field of the block: its path, offset and width in the block, its
    kind ("uint16", "char[32]", "data"), its value as the engine read it and
    as the document wrote it (None when the document does not write it), its
    secrecy (a secret's values are "***" unless asked for), and the places of
    its key and value in the text."""

    path: str
    offset: int
    width: int
    kind: str
    read: str
    written: Optional[str]
    secret: bool
    key: Optional[Span]
    value: Optional[Span]


@dataclass(frozen=True)
class Shown:
    """A value as a finding shows it: `what` ("value", "absent", "not read",
    "header alone", "items"), its JSON text for a value, the count of items,
    and the words the program prints for it."""

    what: str
    text: Optional[str]
    count: int
    words: str


@dataclass(frozen=True)
class Fix:
    """A quick fix: the JSON text to write over the bytes `span` of the input
    (the member's key or value) so that the reader takes it as it should."""

    span: Span
    text: str


@dataclass(frozen=True)
class Finding:
    """What the linter found: its kind (velmora's FindingKind: "LetterCase",
    "NumberChanged", ...), the member's path as the document names it, the
    index of its field in Report.fields (None when it concerns the message),
    the member's place, the value before (as written) and after (as read),
    the program's words for it, and its quick fix (None when it has none)."""

    kind: str
    path: str
    field: Optional[int]
    place: Optional[Span]
    before: Shown
    after: Shown
    words: str
    fix: Optional[Fix] = None


@dataclass(frozen=True)
class Fault:
    """Where a refused block (or one whose last record is cut off) stops
    matching its layout: `what` is "cut" (the field its end cuts or leaves
    out) or "faulty" (the header field the engine refuses), the field's path,
    offset and size in the layout, and its index in Report.fields (None when
    the block does not hold it whole)."""

    what: str
    path: str
    offset: int
    size: int
    field: Optional[int]


@dataclass(frozen=True)
class Report:
    """One message as the inspection reports it: where it stands, what it was
    given as ("json" or "block"), the status and the engine's reason, where
    the parser stopped (a text that is no JSON), the block, the header as read
    (bytes of a MessageHeader, or None), the pair's member, every field,
    the findings, the canonical text (None when the block does not write
    back: `canonical_status` says why), the bytes of the header the block holds
    (96 when whole) and, for a refused block, its `fault`."""

    place: Place
    input: str
    status: int
    reason: str
    lenient: str
    error: Optional[Span]
    block: bytes
    header: Optional[bytes]
    member: Optional[str]
    fields: List[Field] = field(default_factory=list)
    findings: List[Finding] = field(default_factory=list)
    canonical: Optional[str] = None
    canonical_status: int = 0
    header_bytes: int = 0
    fault: Optional[Fault] = None

    @property
    def accepted(self) -> bool:
        return self.status == 0
