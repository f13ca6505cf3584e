"""The conversions: views on the block, the ways to serialize, the header's
limits, errors per status, the GIL released."""

import gc
import threading
import weakref
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import velmora
from conftest import c_deserialize, live_view

DOC = ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":7,"Name":"admin","Pwd":"pw"},'
       '"Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]}}')


def test_message_views_the_block_itself(clib):
    msg = velmora.deserialize(DOC)
    assert (msg.cmd, msg.type, msg.name) == (0x1003, 0, "RealPlayReq")
    assert repr(msg) == "<velmora.Message 0x1003 RealPlayReq request SeqNo=7, 2 RealPlayReq_1003>"
    assert msg.records["Channel"].tolist() == [1, 2] and msg.records["StreamType"].tolist() == [0, 1]
    assert velmora.text(msg.header["Name"]) == "admin"
    assert bytes(msg.bytes) == c_deserialize(clib, DOC)[1]
    # No copy: the arrays and the header lie in the block's bytes.
    block = np.frombuffer(msg.bytes, np.uint8)
    assert np.shares_memory(msg.records, block)
    assert msg.records.__array_interface__["data"][0] == block.__array_interface__["data"][0] + 96
    # Read-only; a copy is writable and leaves the block alone.
    with pytest.raises(ValueError):
        msg.records["Channel"][0] = 9
    mine = msg.records.copy()
    mine["Channel"][0] = 9
    assert msg.records["Channel"][0] == 1
    # The arrays keep the block alive after the message goes.
    records, ref = msg.records, weakref.ref(msg)
    del msg, block
    gc.collect()
    assert ref() is None and records["Channel"].tolist() == [1, 2]


def test_deserialize_takes_str_bytes_and_buffers():
    for given in (DOC, DOC.encode(), bytearray(DOC.encode()), memoryview(DOC.encode())):
        assert velmora.deserialize(given).records["Channel"].tolist() == [1, 2]


def test_prefix_and_header_alone():
    start = velmora.header(0x8003, 0, 1)
    # A pair with a prefix ahead of its records, and one read as the header alone.
    pair = [k for k, v in velmora._layouts.PAIRS.items() if v[2] and v[4] and v[5]][0]
    _, record, prefix, *_ = velmora._layouts.PAIRS[pair]
    h = velmora.header(*pair, seq=3)
    text = velmora.serialize(h, velmora.records_array(record, [{}]), velmora.records_array(prefix, [{}]))
    msg = velmora.deserialize(text)
    assert velmora.dtypes.name_of(msg.prefix.dtype) == prefix and len(msg.records) == 1
    assert velmora.serialize(msg) == text
    alone = velmora.deserialize(velmora.serialize(start))
    assert alone.records is None or len(alone.records) == 0


def test_serialize_forms_agree():
    h = velmora.header(0x1003, 0, 5, name="op")
    array = velmora.records_array("RealPlayReq_1003", [{"Channel": 3, "StreamType": 1}])
    texts = {
        velmora.serialize(h, array),
        velmora.serialize(h, [{"Channel": 3, "StreamType": 1}]),
        velmora.serialize(h, array.tobytes()),
        velmora.serialize(h, memoryview(array.tobytes())),
        velmora.serialize(velmora.deserialize(velmora.serialize(h, array))),
    }
    assert len(texts) == 1
    assert velmora.serialize(h) == '{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":5,"Name":"op","Pwd":""}}'


@pytest.mark.parametrize("records, words", [
    ([{"Chanel": 1}], "unknown field 'Chanel' = 1"),
    ([{"Channel": 70000}], "RealPlayReq_1003[0].Channel: 70000 does not fit uint16"),
    ([{"Channel": -1}], "Channel: -1 does not fit uint16"),
    ([{"Channel": "1"}], "Channel: '1' is no integer"),
    ([{"Channel": 1.5}], "Channel: 1.5 is no integer"),
    ([5], "RealPlayReq_1003[0]: 5 is no dict"),
])
def test_dicts_are_checked(records, words):
    with pytest.raises(ValueError, match=words.replace("[", r"\[").replace("]", r"\]").replace(".", r"\.")):
        velmora.serialize(velmora.header(0x1003, 0), records)


def test_texts_and_arrays_are_checked():
    h = velmora.header(0x1002, 1)
    with pytest.raises(ValueError, match=r"UserName: 'x{32}' does not fit a text of 31 bytes"):
        velmora.serialize(h, [{"UserName": "x" * 32}])
    with pytest.raises(ValueError, match="ChannelRights: 257 entries do not fit 256"):
        velmora.serialize(h, [{"ChannelRights": [0] * 257}])
    text = velmora.serialize(h, [{"UserName": "é" * 15, "ChannelRights": [1, 2]}])
    msg = velmora.deserialize(text)
    assert velmora.text(msg.records["UserName"][0]) == "é" * 15
    assert msg.records["ChannelRights"][0][:3].tolist() == [1, 2, 0]


@pytest.mark.parametrize("kwargs, error, words", [
    (dict(name="n" * 32), velmora.InvalidArgument, "a Name of 32 bytes, longer than the 31"),
    (dict(pwd="p" * 16), velmora.InvalidArgument, "a Pwd of 16 bytes, longer than the 15"),
    (dict(name="a\0b"), velmora.InvalidArgument, "Name holds a NUL at offset 1"),
])
def test_header_limits(kwargs, error, words):
    with pytest.raises(error, match=words) as e:
        velmora.header(0x1003, 0, **kwargs)
    assert e.value.status == velmora._velmora.STATUSES[error.__name__]
    h = velmora.header(0x1003, 0, 9, name="n" * 31, pwd="p" * 15)
    assert (velmora.text(h["Name"]), velmora.text(h["Pwd"]), int(h["SeqNo"])) == ("n" * 31, "p" * 15, 9)


@pytest.mark.parametrize("call, error, words, place", [
    (lambda: velmora.deserialize('{"Header":\n  {"Cmd" 1}}'), velmora.BadDocument,
     r"not a JSON text \(the parser stops at line 2, column 10\)", (2, 10)),
    (lambda: velmora.deserialize('{"Header":{"Version":1,"Type":0,"Cmd":4099}}'), velmora.BadVersion,
     "Version 1 is not the protocol version 65536", None),
    (lambda: velmora.deserialize('{"Header":{"Version":65536,"Type":0,"Cmd":1}}'), velmora.Unsupported, "0x0001", None),
    (lambda: velmora.deserialize('{"Parameter":{}}'), velmora.BadDocument, "Header", None),
    (lambda: velmora.deserialize("{}\0{}"), velmora.InvalidArgument, "NUL at offset 2", None),
    (lambda: velmora.serialize(velmora.header(0x1003, 0), velmora.records_array("RealPlayRes_1003", [{}])),
     velmora.InvalidArgument, "0x1003 request holds RealPlayReq_1003 records, not RealPlayRes_1003", None),
    (lambda: velmora.serialize(velmora.header(0x1003, 0), []), velmora.InvalidArgument, "no records given", None),
    (lambda: velmora.serialize(velmora.header(0x1003, 7), b"\0" * 20), velmora.Failed, "", None),
    (lambda: velmora.push_payload("", "m"), velmora.InvalidArgument, "tokens is empty", None),
    (lambda: velmora.bad_tokens("not json"), velmora.BadDocument, "AlarmResponseDeserialize", None),
])
def test_refusals_are_exceptions_of_their_status(call, error, words, place):
    with pytest.raises(error, match=words) as e:
        call()
    assert isinstance(e.value, velmora.Error) and e.value.status == error.status and e.value.reason
    assert (None if e.value.place is None else (e.value.place.line, e.value.place.column)) == place


def test_push_and_version():
    payload = velmora.push_payload("a&&b", "k=v")
    assert payload and "a" in payload
    assert velmora.bad_tokens('{"badtokens":["a","b"]}') == "a&&b"
    version, revision, words = velmora.version()
    assert words.startswith("library version ") and version and revision


def test_threads_convert_at_once_as_one_thread_does():
    docs = [live_view(1 + i % 300, seq=i) for i in range(400)]

    def convert(doc):
        msg = velmora.deserialize(doc)
        return bytes(msg.bytes), velmora.serialize(msg)

    alone = [convert(d) for d in docs]
    running, most = [0], [0]
    lock = threading.Lock()

    def counted(doc):
        with lock:
            running[0] += 1
            most[0] = max(most[0], running[0])
        try:
            return convert(doc)
        finally:
            with lock:
                running[0] -= 1

    with ThreadPoolExecutor(8) as pool:
        together = list(pool.map(counted, docs * 4))
    assert together == alone * 4
    assert most[0] > 1
