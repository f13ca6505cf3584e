"""One NumPy dtype per struct of the messages, made from the descriptions the
codecs use (_layouts.py is generated from them): field names, offsets and the
itemsize are those of the C structs of velmora.h. Text fields are fixed-width
bytes; velmora.text() reads them as the engine does."""

from __future__ import annotations

import numpy as np

from . import _velmora
from ._layouts import STRUCTS

_made: dict = {}


def _make(name: str) -> np.dtype:
    if name in _made:
        return _made[name]
    size, fields = STRUCTS[name]
    names, formats, offsets = [], [], []
    for key, offset, fmt, entries in fields:
        base = _make(fmt) if fmt in STRUCTS else np.dtype(fmt)
        names.append(key)
        formats.append((base, (entries,)) if entries else base)
        offsets.append(offset)
    dt = np.dtype({"names": names, "formats": formats, "offsets": offsets, "itemsize": size},
                  metadata={"velmora": name})
    _made[name] = dt
    return dt


for _name in STRUCTS:
    globals()[_name] = _make(_name)
del _name
# The conversions make their arrays of these.
_velmora.register_dtypes(dict(_made))

__all__ = list(STRUCTS) + ["by_name"]


def by_name(name: str) -> np.dtype:
    """The dtype of the struct `name` ("RealPlayReq_1003"); KeyError for none."""
    return _made[name]


def name_of(dtype: np.dtype) -> str | None:
    """The struct a dtype of this module stands for, or None."""
    meta = dtype.metadata
    return meta.get("velmora") if meta else None
