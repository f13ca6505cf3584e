"""The Wireshark plugin seen through tshark, against the velmora program's
own answers for the same documents.

Captures are made here with text2pcap from the example messages the program
lists (the ones docs/messages.md shows). Run by scripts/wireshark.sh, which
sets VELMORA_PLUGIN (the built velmora.so) and VELMORA_PROGRAM (bin/velmora).
"""

import json
import os
import xml.etree.ElementTree as ElementTree
import random
import re
import shutil
import subprocess
import time

import pytest

PLUGIN = os.environ["VELMORA_PLUGIN"]
PROGRAM = os.environ["VELMORA_PROGRAM"]
RELEASE = os.environ.get("VELMORA_WIRESHARK_RELEASE", "4.0")

# The header's fields (lower case) and the plugin's own; the rest are
# the keys the readers take.
FIXED = {
    "velmora.version", "velmora.type", "velmora.cmd", "velmora.seqno", "velmora.name", "velmora.pwd",
    "velmora.status", "velmora.reason", "velmora.response_in", "velmora.request_in", "velmora.time",
    "velmora.data", "velmora.block", "velmora.block.field",
}


# --- tshark and captures ---------------------------------------------------------------

def readable(path):
    """Opens `path` and the folders above it (pytest makes them 0700) to nobody."""
    for p in [path, *path.parents]:
        if p == p.parent or p.stat().st_mode & 0o005 == 0o005:
            break
        p.chmod(p.stat().st_mode | 0o055)


@pytest.fixture(scope="session")
def home(tmp_path_factory):
    """A HOME whose personal plugin folder holds the plugin alone."""
    h = tmp_path_factory.mktemp("home")
    epan = h / ".local" / "lib" / "wireshark" / "plugins" / RELEASE / "epan"
    epan.mkdir(parents=True)
    shutil.copy(PLUGIN, epan / "velmora.so")
    # tshark does not load personal plugins for root: it runs as nobody then,
    # and reads this folder and the captures as such.
    for d in h.rglob("*"):
        d.chmod(0o755)
    readable(h)
    return h


def tshark(home, *args, timeout=120):
    cmd = ["tshark", *args]
    if os.geteuid() == 0:
        cmd = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", *cmd]
    env = {"HOME": str(home), "PATH": os.environ["PATH"], "LC_ALL": "C.UTF-8"}
    # A sanitized plugin in an unsanitized tshark: the runtime first, and no
    # leak report for tshark's own memory at exit.
    if os.environ.get("VELMORA_PRELOAD"):
        env["LD_PRELOAD"] = os.environ["VELMORA_PRELOAD"]
        env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1"
        env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1"
    r = subprocess.run(cmd, env=env, capture_output=True, timeout=timeout)
    assert r.returncode == 0, r.stderr.decode(errors="replace")
    err = r.stderr.decode(errors="replace")
    assert "runtime error" not in err and "AddressSanitizer" not in err, err
    assert "Dissector bug" not in err and "Dissector bug, protocol" not in r.stdout.decode(errors="replace")
    return r.stdout.decode(errors="replace")


def capture(path, packets, port=5000):
    """A capture of TCP segments: (direction, bytes), "I" from the client to
    port `port`, "O" back; each direction numbers its own bytes."""
    lines = []
    for direction, payload in packets:
        for i in range(0, len(payload), 16):
            row = " ".join(f"{b:02x}" for b in payload[i:i + 16])
            # The direction on the packet's first line only: text2pcap takes
            # it there, and on a later line it loses the next packet's.
            lines.append(f"{direction + ' ' if i == 0 else ''}{i:06x} {row}")
        lines.append("")
    text = path.with_suffix(".txt")
    text.write_text("\n".join(lines) + "\n")
    subprocess.run(["text2pcap", "-q", "-D", "-T", f"40000,{port}", str(text), str(path)], check=True)
    readable(path)
    return str(path)


def fields(home, pcap, *names, extra=()):
    """One row per frame with a velmora message: its number, then each field's values."""
    args = ["-r", pcap, "-T", "fields", "-E", "occurrence=a", "-E", "aggregator=,", "-e", "frame.number"]
    for n in names:
        args += ["-e", n]
    rows = tshark(home, *args, *extra).splitlines()
    return [r.split("\t") for r in rows]


def program(*args, stdin=None):
    r = subprocess.run([PROGRAM, *args], input=stdin, capture_output=True)
    return r


@pytest.fixture(scope="session")
def examples():
    """Every example document the program lists, one per cell."""
    listing = json.loads(program("list", "--format", "json").stdout)
    docs = []
    for command in listing["commands"]:
        for cell in command["cells"]:
            if "example" in cell:
                docs.append(json.dumps(cell["example"], separators=(",", ":")))
    return docs


def decoded(docs):
    """The program's decode of each document (None where it refuses it)."""
    out = []
    for d in docs:
        r = program("decode", "--format", "json", stdin=(d + "\n").encode())
        out.append(json.loads(r.stdout) if r.returncode == 0 else None)
    return out


def strip(name):
    return re.sub(r"\[\d+\]", "", name)


def expected_values(report, kinds=False):
    """The (filter field, value) pairs the program's decode shows of one
    message; with `kinds`, (field, value, kind)."""
    pairs = []
    for k, v in report["header"].items():
        pairs.append(("velmora." + k.lower(), v) + (("header",) if kinds else ()))
    for record in report["records"]:
        prefix = "" if record["name"] == "Parameter" else strip(record["name"]) + "."
        for f in record["fields"]:
            if f.get("key") is None:
                continue  # a reserved area
            values = f["value"] if isinstance(f["value"], list) and not f["kind"].startswith("uint8[") else [f["value"]]
            for v in values:
                pairs.append(("velmora." + prefix + f["key"], v) + ((f["kind"],) if kinds else ()))
    return pairs


def tree_values(node, into):
    """Every velmora field of tshark's -T json tree, in order."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k.startswith("velmora.") and not k.endswith("_tree") and isinstance(v, (str, list)):
                for x in v if isinstance(v, list) else [v]:
                    into.append((k, x))
            else:
                tree_values(v, into)
    elif isinstance(node, list):
        for v in node:
            tree_values(v, into)
    return into


def same(expected, shown):
    if isinstance(expected, bool):
        return False
    if isinstance(expected, (int, float)):
        return shown == str(expected) or (shown.startswith("0x") and int(shown, 16) == expected)
    if isinstance(expected, list):  # bytes
        return shown.replace(":", "") == bytes(expected).hex()
    return shown == expected or shown.replace(":", "") == expected  # data bytes, in hex


# --- The filter fields ----------------------------------------------------------------

def test_fields_are_the_descriptions(home, examples):
    """Every field the plugin registers is the header's, its own, or a key
    some reader takes; every field of every example the program decodes has
    one, of a kind that holds its value."""
    rows = [r.split("\t") for r in tshark(home, "-G", "fields").splitlines() if r.startswith("F\t")]
    registered = {r[2]: r[3] for r in rows if r[4] == "velmora" and r[3] != "FT_NONE"}  # not the expert items
    assert FIXED <= set(registered)
    used = {}
    for report in decoded(examples):
        if report:
            for abbrev, value, kind in expected_values(report, kinds=True):
                used.setdefault(abbrev, (value, kind))
    missing = sorted(set(used) - set(registered))
    assert not missing, missing
    for abbrev, (value, described) in used.items():
        kind = registered[abbrev]
        if isinstance(value, str):
            # Texts, and data bytes (the program shows them in hex).
            assert kind == "FT_STRING" or (kind == "FT_BYTES" and not described.startswith("char")), (abbrev, kind)
        elif isinstance(value, list):
            assert kind in ("FT_BYTES", "FT_INT32", "FT_UINT32", "FT_INT64"), (abbrev, kind)
        else:
            assert kind.startswith(("FT_UINT", "FT_INT")), (abbrev, kind)
    # No field is registered that no description gives: those the examples
    # do not reach come from the other variants of packed layouts.
    listing = program("list", "--format", "json").stdout.decode()
    for abbrev in set(registered) - FIXED - set(used):
        assert '"' + abbrev.rsplit(".", 1)[1] + '"' in listing, abbrev


def test_every_example_as_the_program_reads_it(home, examples, tmp_path):
    """One example per segment: tshark's tree holds every value the
    program's decode shows, and the Info column is the program's line."""
    pcap = capture(tmp_path / "examples.pcap", [("I", (d + "\n").encode()) for d in examples])
    frames = json.loads(tshark(home, "-r", pcap, "-T", "json", "--no-duplicate-keys"))
    assert len(frames) == len(examples)
    info = tshark(home, "-r", pcap, "-T", "fields", "-e", "_ws.col.Info").splitlines()
    text = program("decode", stdin=("\n".join(examples) + "\n").encode()).stdout.decode()
    lines = [re.sub(r"^<stdin>:\d+: ", "", l) for l in text.splitlines() if l.startswith("<stdin>")]
    served = 0
    for i, report in enumerate(decoded(examples)):
        layers = frames[i]["_source"]["layers"]
        shown = tree_values(layers.get("velmora", {}), [])
        if report is None:
            assert ("velmora.status", "0") not in shown
            continue
        served += 1
        assert info[i] == lines[served - 1].split(" Name=")[0], (info[i], lines[served - 1])
        want = [(k, v) for k, v in expected_values(report) if k != "velmora.pwd"]
        remaining = list(shown)
        for k, v in want:
            match = next((x for x in remaining if x[0] == k and same(v, x[1])), None)
            assert match, (examples[i][:80], k, v, [x for x in shown if x[0] == k])
            remaining.remove(match)
    assert served > 100


# --- Finding documents in the stream --------------------------------------------------

REQUEST = ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},'
           '"Parameter":{"RealPlayReq":[{"Channel":101,"StreamType":0},{"Channel":2,"StreamType":1}]}}')
ANSWER = ('{"Header":{"Version":65536,"Type":1,"Cmd":4099,"SeqNo":42,"Name":"operator"},'
          '"Parameter":{"RealPlayRes":[{"ResultCode":0,"Channel":101,"StreamType":0,"Bitrate":4096}]}}')
PRETTY = json.dumps(json.loads(REQUEST), indent=2).replace("42", "43")
ESCAPED = REQUEST.replace('"operator"', '"op\\"}]{[er"').replace('"SeqNo":42', '"SeqNo":6')


def doc(seq, cmd=4099):
    return REQUEST.replace('"SeqNo":42', f'"SeqNo":{seq}').replace('"Cmd":4099', f'"Cmd":{cmd}')


@pytest.mark.parametrize("name, segments, want", [
    # (frame, SeqNos shown in it); frames without a message have no row.
    ("one per segment", [doc(1) + "\n", doc(2) + "\n", doc(3) + "\n"], [(1, "1"), (2, "2"), (3, "3")]),
    ("split over three", [doc(1)[:50], doc(1)[50:120], doc(1)[120:] + "\n"], [(3, "1")]),
    ("three in one", [doc(1) + doc(2) + "\n" + doc(3)], [(1, "1,2,3")]),
    ("pretty over two", [PRETTY[:40], PRETTY[40:] + "\n"], [(2, "43")]),
    ("split in the opening", ["\n  {", ' "Header"' + doc(5)[9:]], [(2, "5")]),
    ("two and a half, then the rest", [doc(1) + doc(2) + doc(3)[:70], doc(3)[70:] + doc(4)],
     [(1, "1,2"), (2, "3,4")]),
    # Cut after the backslash of an escaped quote, with braces inside the string.
    ("split in an escape", [ESCAPED[:ESCAPED.index("\\") + 1], ESCAPED[ESCAPED.index("\\") + 1:] + "\n"],
     [(2, "6")]),
    ("split in an escape, one byte a segment", [c for c in ESCAPED] + ["\n"], [(len(ESCAPED), "6")]),
    ("white space alone between", [doc(1) + "\n", "\r\n \n" * 40, doc(2) + "\n"], [(1, "1"), (3, "2")]),
])
def test_documents_in_tcp(home, tmp_path, name, segments, want):
    pcap = capture(tmp_path / "s.pcap", [("I", s.encode()) for s in segments])
    rows = fields(home, pcap, "velmora.seqno", extra=["-Y", "velmora"])
    assert [(int(r[0]), r[1]) for r in rows] == want, name
    if name == "white space alone between":
        # Without reassembly too the white space is no message and no error.
        alone = fields(home, pcap, "velmora.seqno", "velmora.data",
                       extra=["-Y", "velmora", "-o", "velmora.desegment:FALSE"])
        assert alone == [["1", "1", ""], ["3", "2", ""]]


def test_filters(home, tmp_path):
    pcap = capture(tmp_path / "f.pcap", [("I", (doc(1) + "\n").encode()), ("I", (doc(2, 0x8003) + "\n").encode()),
                                         ("O", (ANSWER + "\n").encode())])
    cases = {
        "velmora.cmd == 0x1003 && velmora.RealPlayReq.Channel == 101": [1],
        "velmora.RealPlayReq.Channel == 2": [1, 2],
        "velmora.type == 1": [3],
        "velmora.RealPlayRes.ResultCode == 0": [3],
        'velmora.name == "operator"': [1, 2, 3],
        "velmora.status != 0": [],
    }
    for expr, frames in cases.items():
        rows = fields(home, pcap, extra=["-Y", expr])
        assert [int(r[0]) for r in rows] == frames, expr


def test_decode_as_port(home, tmp_path):
    """A stream whose first segment starts no document (the capture began in
    the middle of one) is found by the port preference: the bytes before the
    next document are shown as such, never dropped."""
    pcap = capture(tmp_path / "p.pcap", [("I", (doc(1)[60:] + "\n" + doc(2) + "\n").encode())], port=7777)
    assert fields(home, pcap, "velmora.seqno", extra=["-Y", "velmora"]) == []
    for way in (["-d", "tcp.port==7777,velmora"], ["-o", "velmora.tcp.port:7777"]):
        rows = fields(home, pcap, "velmora.seqno", "velmora.data", extra=["-Y", "velmora", *way])
        assert rows[0][1] == "2" and bytes.fromhex(rows[0][2].replace(":", "")) == (doc(1)[60:] + "\n").encode(), way


def http(body, request=True):
    head = "POST /cgi HTTP/1.1\r\nHost: d\r\n" if request else "HTTP/1.1 200 OK\r\n"
    return (head + f"Content-Type: application/json\r\nContent-Length: {len(body.encode())}\r\n\r\n" + body).encode()


def test_http_bodies(home, tmp_path):
    other = '{"name":"not ours","list":[1,2]}'
    pcap = capture(tmp_path / "h.pcap", [("I", http(REQUEST)), ("O", http(ANSWER, request=False)),
                                         ("I", http(other))], port=80)
    rows = fields(home, pcap, "velmora.seqno", "velmora.cmd", "json.member", extra=["-2"])
    assert [(r[0], r[1], r[2]) for r in rows] == [("1", "42", "0x00001003"), ("2", "42", "0x00001003"), ("3", "", "")]
    assert "name" in rows[2][3]  # Wireshark's JSON dissector keeps the other bodies
    linked = fields(home, pcap, "velmora.response_in", "velmora.request_in", extra=["-2", "-Y", "velmora"])
    assert [r[1:] for r in linked] == [["2", ""], ["", "1"]]


# --- Places and findings ----------------------------------------------------------------

LINTED = ('{"Header":{"Version":65536,"Type":1,"Cmd":4099,"SeqNo":42,"Name":"operator"},'
          '"Parameter":{"RealPlayRes":[{"ResultCode":70000,"channel":1,"StreamType":0.5,"Bitrate":4096}]}}')


@pytest.mark.parametrize("text", [REQUEST, PRETTY, LINTED,
                                  PRETTY.replace("\n", "\r\n").replace("operator", "op\u00e9\\u0072ator")],
                         ids=["one line", "pretty", "linted", "CRLF, UTF-8, escapes"])
def test_fields_stand_on_their_key_and_value(home, tmp_path, text):
    """Every field lights the bytes of its key and value in the packet, and
    the decoded block's fields their bytes in the block."""
    payload = text.encode() + b"\n"
    pcap = capture(tmp_path / "places.pcap", [("I", payload)])
    # By port: another heuristic (ip.access) takes a segment that starts "{\r\n".
    pdml = ElementTree.fromstring(tshark(home, "-r", pcap, "-T", "pdml", "-d", "tcp.port==5000,velmora"))
    start = next(int(f.get("pos")) for f in pdml.iter("field") if f.get("name") == "tcp.payload")
    checked = 0
    for f in pdml.iter("field"):
        name, size = f.get("name", ""), int(f.get("size", "0"))
        if not name.startswith("velmora.") or name in FIXED - {"velmora.version", "velmora.type", "velmora.cmd",
                                                                "velmora.seqno", "velmora.name"} or not size:
            continue
        at = int(f.get("pos")) - start
        piece = payload[at:at + size].decode()
        key = name.rsplit(".", 1)[1]
        assert re.fullmatch(r'"%s"\s*:\s*.+' % re.escape(key), piece, re.I | re.S), (name, piece)
        checked += 1
    assert checked >= 6


def test_findings_are_warnings_on_their_fields(home, tmp_path):
    """-z expert lists the findings of the program's lint, word for word."""
    pcap = capture(tmp_path / "lint.pcap", [("O", (LINTED + "\n").encode())])
    lint = program("lint", stdin=(LINTED + "\n").encode()).stdout.decode().splitlines()
    want = sorted(re.sub(r"^<stdin>:[\d:]+ ", "", l) for l in lint)
    assert len(want) == 5
    expert = tshark(home, "-r", pcap, "-q", "-z", "expert,warn")
    got = sorted(m.group(1) for m in re.finditer(r"^\s+\d+\s+Protocol\s+VELMORA\s+(.*)$", expert, re.M))
    assert got == want
    # Each on its field: the narrowed ResultCode carries its own.
    tree = tshark(home, "-r", pcap, "-V", "-O", "velmora")
    assert re.search(r"ResultCode: 4464\n\s+\[Expert Info \(Warning/Protocol\): Parameter.RealPlayRes\[0\].ResultCode", tree)


# --- Refusals, notes and expert info --------------------------------------------------

REFUSED = [
    ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":1,', "cut off"),
    ('{"Header":{"Version":3,"Type":0,"Cmd":4099,"SeqNo":2},"Parameter":{}}', "bad version"),
    ('{"Header":{"Version":65536,"Type":0,"Cmd":28672,"SeqNo":3},"Parameter":{}}', "no command"),
    ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":4} "Parameter"}', "not JSON"),
]


def test_refused_documents(home, tmp_path):
    """A document the program refuses is shown with the program's status,
    as an error; the stream goes on after it."""
    docs = [d for d, _ in REFUSED[1:]] + [REFUSED[0][0]]
    # The last is cut off by the end of the capture, after two segments (one
    # alone TCP keeps as a segment of a PDU that never came whole).
    segments = [("I", (d + "\n").encode()) for d in docs[:-1]] + [("I", ("junk" + doc(9) + "\n").encode()),
                                                                 ("I", docs[-1][:20].encode()),
                                                                 ("I", docs[-1][20:].encode())]
    pcap = capture(tmp_path / "r.pcap", segments)
    # The document cut off by the end of the capture shows on the second pass.
    rows = fields(home, pcap, "velmora.status", "velmora.seqno", "velmora.data", extra=["-2", "-Y", "velmora"])
    statuses = []
    for d in docs:
        r = program("decode", stdin=(d + "\n").encode())
        assert r.returncode == 2
        statuses.append(re.search(rb"Status\w+ \((\d+)\)", r.stderr).group(1).decode())
    assert [r[1] for r in rows] == statuses[:3] + ["0", statuses[3]]
    assert rows[3][3] == b"junk".hex() and rows[3][2] == "9"
    expert = tshark(home, "-2", "-r", pcap, "-q", "-z", "expert,error")
    assert re.search(r"Errors \(5\)", expert), expert
    refused = sum(int(n) for n in re.findall(r"^\s+(\d+)\s+Malformed\s+VELMORA\s+.*refused: Status", expert, re.M))
    assert refused == 4 and "4 bytes that start no document" in expert, expert


def test_request_and_answer(home, tmp_path):
    lone_answer = ANSWER.replace('"SeqNo":42', '"SeqNo":77')
    lone_request = doc(78)
    pcap = capture(tmp_path / "ra.pcap", [("I", (REQUEST + "\n").encode()), ("O", (ANSWER + "\n").encode()),
                                          ("O", (lone_answer + "\n").encode()), ("I", (lone_request + "\n").encode())])
    rows = fields(home, pcap, "velmora.response_in", "velmora.request_in", "velmora.time", extra=["-2"])
    assert [r[1:3] for r in rows] == [["2", ""], ["", "1"], ["", ""], ["", ""]]
    assert float(rows[1][3]) >= 0
    expert = tshark(home, "-2", "-r", pcap, "-q", "-z", "expert,note")
    assert re.search(r"Notes \(2\)", expert), expert
    # The same pairs as the program's stats finds in the same documents.
    docs = [REQUEST, ANSWER, lone_answer, lone_request]
    stats = json.loads(program("stats", "--format", "json", stdin=("\n".join(docs) + "\n").encode()).stdout)
    notes = fields(home, pcap, "velmora.seqno", "_ws.expert.message", extra=["-2"])
    lone = {n: sorted(int(r[1]) for r in notes if n in r[2]) for n in ("Request without", "Answer without")}
    assert lone["Request without"] == sorted(x["SeqNo"] for x in stats["unanswered"]) == [78]
    assert lone["Answer without"] == sorted(x["SeqNo"] for x in stats["withoutRequest"]) == [77]
    assert stats["answered"] == 1


# --- Hostile input --------------------------------------------------------------------

def mutations(rng, seed_docs, n):
    for _ in range(n):
        d = bytearray(rng.choice(seed_docs).encode())
        for _ in range(rng.randint(1, 8)):
            op = rng.randint(0, 3)
            at = rng.randrange(len(d))
            if op == 0:
                d[at] = rng.randrange(256)
            elif op == 1:
                del d[at:at + rng.randint(1, 20)]
            elif op == 2:
                d[at:at] = rng.choice([b"{", b"}", b"[", b"\"", b"\\", b"\xff\xfe", b"\x00", b"{\"Header\":"])
            else:
                d[at:at] = d[:rng.randint(0, 40)]
        yield bytes(d)


def test_hostile_payloads(home, tmp_path, examples):
    """Random and mutated payloads, deep nesting, invalid UTF-8, a document
    cut at the end and one larger than is reassembled: tshark ends, in
    bounded time, and shows every byte as a message, refused, or data."""
    rng = random.Random(int(os.environ.get("VELMORA_FUZZ_SEED", "33")))
    segments = [bytes(rng.randrange(256) for _ in range(rng.randint(1, 300))) for _ in range(100)]
    segments += list(mutations(rng, examples, 400))
    segments.append(b'{"Header":' + b"[" * 100000 + b"]" * 100000 + b"}")
    segments.append(b'{"Header":{"Version":65536,"Type":0,"Cmd":4099,"Name":"\xff\xfe\xc3"},"Parameter":{}}')
    segments.append(b'{"Header":{"Version":65536,"Name":"' + b"a" * 300000)
    pcap = capture(tmp_path / "fuzz.pcap", [("I", s[i:i + 32768]) for s in segments for i in range(0, len(s), 32768)])
    start = time.monotonic()
    tshark(home, "-r", pcap, "-V", "-o", "velmora.max_document:100000", timeout=300)
    tshark(home, "-2", "-r", pcap, "-T", "json", timeout=300)
    assert time.monotonic() - start < 240
