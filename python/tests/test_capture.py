"""Captures as frames: every form the program reads, refused messages as
rows, records as rows; hostile bytes never crash the interpreter."""

import io
import os
import struct

import numpy as np
import pytest
from hypothesis import given, settings
from hypothesis import strategies as st

import velmora
from conftest import ROOT, live_view

CLI = os.path.join(ROOT, "tests", "cli")


def block_of(text: str) -> bytes:
    """The bytes Serialize takes for a document: its header and parameters."""
    return bytes(velmora.deserialize(text).bytes)


def test_json_lines_pretty_documents_and_refusals(tmp_path):
    pretty = open(os.path.join(CLI, "pretty.json")).read()
    capture = tmp_path / "mixed.jsonl"
    capture.write_text("\n".join([live_view(2, seq=1), "not a document", pretty,
                                  '{"Header":{"Version":131072,"Type":0,"Cmd":4099,"SeqNo":3}}',
                                  live_view(1, seq=4)]) + "\n")
    frame = velmora.read_capture(capture)
    assert list(frame.columns) == velmora._capture.COLUMNS
    assert frame["line"].tolist() == [1, 2, 3, 13, 14]
    assert frame["status_name"].tolist() == ["Ok", "BadDocument", "Ok", "BadVersion", "Ok"]
    assert frame["records"].tolist() == [2, 0, 0, 0, 1]  # a packed layout holds no records
    assert frame["name"].tolist()[:1] + frame["name"].tolist()[2:3] == ["RealPlayReq", "TranControlReq"]
    assert "not a JSON text" in frame["reason"][1] and "131072" in frame["reason"][3]
    # A refused document keeps its header as the engine's header reader takes it.
    assert (frame["Cmd"][3], frame["Version"][3], frame["SeqNo"][3]) == (0x1003, 131072, 3)
    assert frame["Cmd"].isna()[1] and frame["SeqNo"].tolist()[4] == 4
    assert (frame["stop_line"][1], frame["stop_column"][1]) == (2, 1) and frame["stop_line"].isna()[3]
    assert frame["Pwd"][2] == "***" and velmora.read_capture(capture, show_secrets=True)["Pwd"][2] == "pw"
    # A path, an open file and bytes read alike.
    with open(capture, "rb") as f:
        from_file = velmora.read_capture(f)
    assert from_file.drop(columns="file").equals(frame.drop(columns="file"))
    assert velmora.read_capture(io.BytesIO(capture.read_bytes())).drop(columns="file").equals(frame.drop(columns="file"))


def test_hex_paragraphs_and_framed_blocks(tmp_path):
    blocks = [block_of(live_view(3, seq=1)), block_of(live_view(1, seq=2))]
    hex_text = "# two requests\n" + "\n\n".join(" ".join(f"{b:02x}" for b in blk) for blk in blocks) + "\n\nzz\n"
    hexed = velmora.read_capture(hex_text.encode())
    assert hexed["line"].tolist() == [2, 4, 6]
    assert hexed["status_name"].tolist() == ["Ok", "Ok", "BadDocument"]
    assert hexed["records"].tolist()[:2] == [3, 1]
    framed = b"".join(struct.pack("<I", len(b)) + b for b in blocks) + b"\x07\x00"
    frame = velmora.read_capture(framed)
    assert frame["block"].tolist() == [1, 2, 3]
    assert frame["SeqNo"].tolist()[:2] == [1, 2] and frame["status"].tolist()[2] != 0
    # A block the writer refuses keeps its header.
    bad = bytearray(blocks[0])
    bad[4:8] = struct.pack("<i", 7)  # Type 7
    refused = velmora.read_capture(struct.pack("<I", len(bad)) + bytes(bad))
    assert refused["status_name"][0] == "Failed" and refused["Type"][0] == 7 and refused["SeqNo"][0] == 1


def test_records_frame_has_the_pairs_fields_as_columns(tmp_path):
    capture = tmp_path / "c.jsonl"
    capture.write_text("\n".join([live_view(2, seq=1), "{bad", live_view(3, seq=2),
                                  open(os.path.join(CLI, "capture.json")).read().splitlines()[2]]) + "\n")
    frame = velmora.records_frame(capture, cmd=0x1003, type=0)
    assert frame["SeqNo"].tolist() == [1, 1, 2, 2, 2] and frame["index"].tolist() == [0, 1, 0, 1, 2]
    assert frame["Channel"].tolist() == [1, 2, 1, 2, 3] and frame["StreamType"].tolist() == [1, 2, 1, 2, 1]
    assert list(frame.columns[-2:]) == ["Channel", "StreamType"]
    with pytest.raises(ValueError, match="choose one pair"):
        velmora.records_frame(capture, cmd=0x1003)
    login = b"\n".join(velmora.serialize(velmora.header(0x1002, 1), [
        {"UserName": "ann", "Pwd": pwd, "ChannelRights": [1]}]).encode() for pwd in ("pw", ""))
    texts = velmora.records_frame(login)
    assert texts["UserName"].tolist() == ["ann", "ann"] and texts["ChannelRights"][0][:2] == [1, 0]
    assert texts["Pwd"].tolist() == ["***", ""]
    assert velmora.records_frame(login, show_secrets=True)["Pwd"].tolist() == ["pw", ""]


HOSTILE = st.one_of(
    st.binary(max_size=400),
    st.lists(st.sampled_from([b"{", b"}", b"[", b"]", b'"', b":", b",", b"\\", b"\n", b"\0", b"\xff", b"1e999",
                              b'"Header"', b'"Parameter"', b'"Version":65536', b'"Cmd":4099', b'{"Header":{',
                              b"00 01 ff", b"#"]), max_size=60).map(b"".join),
)


@settings(max_examples=300, deadline=None)
@given(data=HOSTILE)
def test_hostile_bytes_are_refusals_reports_or_rows(data):
    for given_ in (data, data.decode("utf-8", "replace")):
        try:
            velmora.deserialize(given_)
        except velmora.Error as e:
            assert e.status in velmora._errors.BY_STATUS and e.reason
        report = velmora.inspect(given_)
        assert report.accepted or report.reason
    frame = velmora.read_capture(data)
    assert (frame["status"] == 0).sum() + (frame["status"] != 0).sum() == len(frame)
    assert frame["reason"][frame["status"] != 0].str.len().gt(0).all()
    # A framed stream of the same bytes.
    velmora.read_capture(struct.pack("<II", 96 + len(data), 65536) + data)


def test_a_cut_line_costs_that_line_only():
    lines = [live_view(1, seq=i) for i in range(5)]
    lines[2] = lines[2][: len(lines[2]) // 2]
    frame = velmora.read_capture("\n".join(lines).encode())
    assert frame["status"].tolist() == [0, 0, 8, 0, 0] and frame["SeqNo"].tolist()[3:] == [3, 4]
