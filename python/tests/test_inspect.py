"""velmora.inspect and velmora.lint: the inspection's reports as Python
objects, places in the user's own text included."""

import velmora

PRETTY = '''{"Header": {"Version": 65536, "Type": 0, "Cmd": 4099, "SeqNo": 7,
  "Name": "op", "Pwd": "secret"},
 "Parameter": {"RealPlayReq": [{"channel": 70000, "StreamType": 1, "Extra": 1}]}}'''


def test_report_of_a_document_with_fields_places_and_findings():
    r = velmora.inspect(PRETTY)
    assert (r.accepted, r.input, r.member, r.place.line) == (True, "json", "RealPlayReq", 1)
    assert bytes(velmora.deserialize(PRETTY).bytes) == r.block
    fields = {f.path: f for f in r.fields}
    channel = fields["Parameter.RealPlayReq[0].Channel"]
    assert (channel.offset, channel.width, channel.kind, channel.read, channel.written) == (96, 2, "uint16", "4464",
                                                                                           "70000")
    # Places are those of the text as written: the value 70000 on line 3.
    assert PRETTY[channel.value.begin:channel.value.end] == "70000" and channel.value.line == 3
    assert PRETTY[channel.key.begin:channel.key.end] == '"channel"'
    pwd = fields["Header.Pwd"]
    assert pwd.secret and pwd.read == pwd.written == "***"
    assert velmora.inspect(PRETTY, show_secrets=True).fields[5].read == '"secret"'
    found = [(f.kind, f.path, f.before.words, f.after.words) for f in velmora.lint(PRETTY)]
    assert found == [("LetterCase", "Parameter.RealPlayReq[0].channel", '"channel"', '"Channel"'),
                     ("NumberChanged", "Parameter.RealPlayReq[0].channel", "70000", "4464"),
                     ("UnknownKey", "Parameter.RealPlayReq[0].Extra", "1", "not read")]
    assert r.findings[1].words == "narrowed to 16 bits" and r.fields[r.findings[1].field] == channel
    # Quick fixes: the key in its letter case, the number as the reader reads it; none for an unknown key.
    assert [(f.fix.span, f.fix.text) if f.fix else None for f in r.findings] == [
        (channel.key, '"Channel"'), (channel.value, "4464"), None]
    assert velmora.deserialize(r.canonical).records["Channel"].tolist() == [4464]


def test_refusals_and_blocks_are_reports():
    r = velmora.inspect('{"Header":\n{"Cmd" 1}}')
    assert (r.status, r.error.line, r.error.column, r.block, r.fields) == (velmora.BadDocument.status, 2, 8, b"", [])
    assert r.reason == "not a JSON text (the parser stops at line 2, column 8)"
    version = velmora.inspect('{"Header":{"Version":2,"Type":0,"Cmd":4099,"SeqNo":5}}')
    assert version.status == velmora.BadVersion.status and version.header is not None
    assert [(f.kind, f.path) for f in version.findings][0] == ("NotVersion", "Header.Version")
    block = bytes(velmora.deserialize(velmora.serialize(velmora.header(0x1003, 0), [{"Channel": 9}])).bytes)
    b = velmora.inspect(block)
    assert (b.input, b.accepted) == ("block", True) and '"Channel":9' in b.canonical
    short = velmora.inspect(block[:50])
    assert short.input == "block" and not short.accepted and short.reason
    # The header as far as it goes, and the field the block's end cuts.
    assert (short.header_bytes, [f.path for f in short.fields][-1], short.fault) == (
        50, "Header.Name", velmora.Fault("cut", "Header.Pwd", 48, 16, None))
    assert b.fault is None and b.header_bytes == 96
