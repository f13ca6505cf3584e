"""The exceptions of velmora: one per status of the library, all under Error."""

from __future__ import annotations

from typing import Optional

from . import _velmora


class Place:
    """Where in the input a message or a refusal stands: file, line and column
    (from 1; 0 when not known), the byte offset, and the message's number in
    its input (document N, block N; 0 when not known)."""

    __slots__ = ("file", "line", "column", "offset", "number")

    def __init__(self, file: Optional[str], line: int, column: int = 0, offset: int = -1, number: int = 0) -> None:
        self.file, self.line, self.column, self.offset, self.number = file, line, column, offset, number

    def __eq__(self, other: object) -> bool:
        return isinstance(other, Place) and (self.file, self.line, self.column, self.offset, self.number) == (
            other.file, other.line, other.column, other.offset, other.number)

    def __repr__(self) -> str:
        where = f"{self.file}:" if self.file else ""
        where += f"{self.line}" + (f":{self.column}" if self.column else "")
        return f"Place({where})"


class Error(Exception):
    """A refusal of the library: `status` (the code of velmora.h), `reason`
    (the engine's words) and, for JSON input, `place`."""

    status: int = 0

    def __init__(self, reason: str, status: Optional[int] = None, place: Optional[Place] = None) -> None:
        super().__init__(reason)
        if status is not None:
            self.status = status
        self.reason = reason
        self.place = place

    def __str__(self) -> str:
        return f"{type(self).__name__}: {self.reason}" + (f" (at {self.place!r})" if self.place else "")


class Failed(Error):
    status = _velmora.STATUSES["Failed"]


class BadVersion(Error):
    status = _velmora.STATUSES["BadVersion"]


class Unsupported(Error):
    status = _velmora.STATUSES["Unsupported"]


class InvalidArgument(Error):
    status = _velmora.STATUSES["InvalidArgument"]


class NoMemory(Error):
    status = _velmora.STATUSES["NoMemory"]


class BadDocument(Error):
    status = _velmora.STATUSES["BadDocument"]


BY_STATUS = {c.status: c for c in (Failed, BadVersion, Unsupported, InvalidArgument, NoMemory, BadDocument)}
assert set(BY_STATUS) == set(_velmora.STATUSES.values()), "a status without its exception"


def from_status(status: int, reason: str, place: Optional[Place] = None) -> Error:
    """The exception of `status` (Error itself for a code velmora.h does not name)."""
    return BY_STATUS.get(status, Error)(reason, status, place)
