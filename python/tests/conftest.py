"""The package under test: the one the build assembled (VELMORA_PYTHON_DIR,
set by the ctest that runs these), else whatever `import velmora` finds."""

import ctypes
import os
import sys

import pytest
from hypothesis import settings

# No example database in the tree: every run draws afresh.
settings.register_profile("velmora", database=None)
settings.load_profile("velmora")

_dir = os.environ.get("VELMORA_PYTHON_DIR")
if _dir:
    sys.path.insert(0, _dir)
    # Worker processes (the Dask test) import the same package.
    os.environ["PYTHONPATH"] = os.pathsep.join(p for p in (_dir, os.environ.get("PYTHONPATH")) if p)

import velmora  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def live_view(n: int, seq: int = 1) -> str:
    """The live-view request of n records (channels 1.., stream types 1 and 2)."""
    records = velmora.records_array("RealPlayReq_1003",
                                    [{"Channel": 1 + i % 256, "StreamType": 1 + i % 2} for i in range(n)])
    return velmora.serialize(velmora.header(0x1003, 0, seq, name="op"), records)


@pytest.fixture(scope="session")
def clib():
    """The shared library the module loaded, through ctypes: what the C
    functions give for the same bytes."""
    path = None
    with open("/proc/self/maps") as maps:
        for line in maps:
            if "libvelmora.so" in line:
                path = line.split()[-1]
                break
    assert path, "the module did not load libvelmora"
    lib = ctypes.CDLL(path)
    lib.Serialize.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int32, ctypes.POINTER(ctypes.c_void_p),
                              ctypes.POINTER(ctypes.c_int32)]
    lib.Deserialize.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.POINTER(ctypes.c_void_p),
                                ctypes.POINTER(ctypes.c_int32)]
    lib.FreeMemory.argtypes = [ctypes.c_void_p]
    return lib


def c_serialize(lib, header: bytes, params: bytes):
    """(status, text) of the C Serialize."""
    text = ctypes.c_void_p()
    n = ctypes.c_int32()
    status = lib.Serialize(header, params or None, len(params), ctypes.byref(text), ctypes.byref(n))
    if status:
        return status, None
    out = ctypes.string_at(text, n.value - 1).decode()
    lib.FreeMemory(text)
    return 0, out


def c_deserialize(lib, text: str):
    """(status, block bytes) of the C Deserialize."""
    raw = text.encode()
    block = ctypes.c_void_p()
    n = ctypes.c_int32()
    status = lib.Deserialize(raw, len(raw) + 1, ctypes.byref(block), ctypes.byref(n))
    if status:
        return status, None
    out = ctypes.string_at(block, n.value)
    lib.FreeMemory(block)
    return 0, out
