#!/usr/bin/python3
"""The inspector page in a real browser: Debian's headless chromium driven
through chromium-driver and python3-selenium (run with /usr/bin/python3).

    run.py [PAGE] [--shots DIR] [--readme-shot FILE] [--big-mb N] [--only TEXT]

Opens PAGE (default build/web/index.html) from file://, pastes captures, drops
a framed .bin, hovers every byte and edits fields (the Pwd, digits in a text, a
key in another case, records added), pastes markup where the page shows
text, checks that no
request left the page, saves screenshots at 1280x800 and 390x844 and reports
the page's first render and the time it takes over a capture of N MB (10).
The README's screenshot (docs/web-inspector.png) is the messages view at
1280x800, written again when --readme-shot names it (scripts/web.sh
--screenshot does).
Exits 1 when a check fails.
"""

import argparse
import base64
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import traceback

ROOT = pathlib.Path(__file__).resolve().parents[3]


def ensure_packages():
    missing = [p for p, found in (("chromium", shutil.which("chromium")),
                                  ("chromium-driver", shutil.which("chromedriver"))) if not found]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium")
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("run.py: installing " + " ".join(missing), flush=True)
    subprocess.run(sudo + ["apt-get", "-o", "DPkg::Lock::Timeout=600", "install", "-y"] + missing, check=True)


ensure_packages()

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# One document of each kind the checks need; the second has what lint reports.
REQUEST = ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},'
           '"Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]}}')
REPLY = ('{"Header":{"Version":65536,"Type":1,"Cmd":4099,"SeqNo":42,"Name":"operator"},'
         '"Parameter":{"RealPlayRes":[{"ResultCode":70000,"channel":1,"StreamType":0.5,"Bitrate":4096}]}}')
LINT = [
    "Header.Pwd: absent, read as zero (absent -> \"\")",
    "Parameter.RealPlayRes[0].ResultCode: narrowed to 16 bits (70000 -> 4464)",
    "Parameter.RealPlayRes[0].channel: key matched only by letter case (\"channel\" -> \"Channel\")",
    "Parameter.RealPlayRes[0].StreamType: fraction truncated (0.5 -> 0)",
    "Parameter.RealPlayRes[0].Bitrate: ignored: unknown key (4096 -> not read)",
]
MARKUP = '<img src=x onerror=__hit=1>'


class Page:
    def __init__(self, url, user_dir):
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--window-size=1280,800", "--user-data-dir=" + user_dir):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        self.driver.set_script_timeout(120)
        self.url = url
        # Whatever the browser loads before the page (its new-tab page) is not the page's.
        self.driver.get("about:blank")
        self.driver.get_log("performance")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, script, what, timeout=30.0, *args):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.js(script, *args)
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def size(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.js("window.dispatchEvent(new Event('resize'))")
        time.sleep(0.3)

    # The page's answer to the input now in it: waits for a new inspection.
    def generation(self):
        return self.js("return window.VELMORA_PAGE.generation")

    # Waits for the inspection after `before` to be drawn and the worker idle.
    def settled(self, before, what, timeout=60.0):
        self.wait("return window.VELMORA_PAGE.generation > arguments[0] && "
                  "document.getElementById('stop').hidden", what, timeout, before)

    def paste(self, text):
        before = self.generation()
        self.js("const box = document.getElementById('input'); box.focus(); box.value = arguments[0];"
                "box.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}));", text)
        self.settled(before, "the pasted input")

    def drop(self, name, data):
        before = self.generation()
        self.js("""
            const bytes = Uint8Array.from(atob(arguments[1]), (c) => c.charCodeAt(0));
            const t = new DataTransfer();
            t.items.add(new File([bytes], arguments[0], {type: 'application/octet-stream'}));
            const target = document.getElementById('input');
            for (const type of ['dragenter', 'dragover', 'drop'])
              target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: t}));
        """, name, base64.b64encode(data).decode())
        self.settled(before, "the dropped file")

    # The index and the reports fetched, without the typed columns and the
    # bytes (docs/web-answer.md).
    def result(self):
        return self.js("const r = window.VELMORA_PAGE.result; return r && Object.assign({}, r, {rows: null, "
                       "messages: r.messages.map((m) => m && Object.assign({}, m, {bytes: null}))})")

    def select_message(self, index):
        self.js("window.VELMORA_PAGE.show(arguments[0])", index)

    def cell(self, path):
        return self.driver.find_element(By.CSS_SELECTOR, "input.cell[aria-label^='%s ']" % path)

    def lit(self):
        return self.js("return [...document.querySelectorAll('.hex .b.lit')].map((b) => Number(b.dataset.o))")

    def errors(self):
        return self.js("return [...document.querySelectorAll('#error-list li')].map((e) => e.textContent)")


class Checks:
    def __init__(self, only=None):
        self.failed = []
        self.passed = 0
        self.only = only

    def run(self, name, fn, *args):
        if self.only and self.only not in name and not name.startswith("opens"):
            return
        try:
            fn(*args)
            self.passed += 1
            print("ok      " + name, flush=True)
        except Exception as e:  # noqa: BLE001 - every failure is reported, the run goes on
            self.failed.append(name)
            print("FAILED  " + name + ": " + (str(e) or type(e).__name__), flush=True)
            if not isinstance(e, AssertionError):
                traceback.print_exc()


def expect(cond, what):
    if not cond:
        raise AssertionError(what)


def slot(message, path):
    for s in message["fields"]:
        if s["path"] == path:
            return dict(s, width=s["size"])
    raise AssertionError("no slot " + path)


# A field's value in a report.
def value(message, path):
    return slot(message, path)["value"]


# The object `velmora decode --format json` prints for a message, made of its
# report's fields (the place's file and column aside).
def decoded(m):
    d = {"line": m["place"]["line"], "cmd": m["cmd"], "type": m["type"], "member": m["member"], "size": m["size"],
         "header": {}, "records": []}
    for f in m["fields"]:
        if f["header"]:
            d["header"][f["key"]] = f["value"]
            if "hex" in f:
                d["header"]["hex"] = f["hex"]
            continue
        if not d["records"] or (d["records"][-1]["name"], d["records"][-1]["offset"]) != (f["recordName"], f["record"]):
            d["records"].append({"name": f["recordName"], "offset": f["record"], "fields": []})
        g = {"key": f["key"], "offset": f["offset"], "width": f["size"], "kind": f["kind"], "value": f["value"]}
        if f["copy"]:
            g["copy"] = True
        if "hex" in f:
            g["hex"] = f["hex"]
        d["records"][-1]["fields"].append(g)
    return d


# --- the checks -----------------------------------------------------------------------

def check_opens(p, report):
    p.driver.get_log("browser")
    p.driver.get(p.url)
    p.wait("return window.VELMORA_PAGE && window.VELMORA_PAGE.firstRender !== null", "the first render", 30)
    # Loading logs nothing: no fetch the page's own policy refuses, no warning.
    logged = [e["message"][:160] for e in p.driver.get_log("browser")]
    expect(not logged, "the console after loading: %r" % logged)
    report["firstRenderMs"] = p.js("return window.VELMORA_PAGE.firstRender")
    expect(p.js("return !window.VELMORA_PAGE.result || window.VELMORA_PAGE.result.messages.length") > 1,
           "the example capture is not shown")
    reads = p.driver.find_element(By.ID, "reads").text
    for word in ("JSON", "hex", "framed"):
        expect(word in reads, "the page does not say it reads " + word)
    # Its last document is refused, and said so beside the input.
    errors = p.errors()
    expect(len(errors) == 1 and "StatusBadVersion" in errors[0], "the example's errors: %r" % errors)


def check_table(p):
    p.paste(REQUEST + "\n" + REPLY + "\n")
    r = p.result()
    expect(r["format"] == "json" and r["total"] == 2, "read as %s, %s messages" % (r["format"], r["total"]))
    p.select_message(0)
    expect(p.cell("Header.SeqNo").get_attribute("value") == "42", "SeqNo is not 42")
    expect(p.cell("Header.Name").get_attribute("value") == "operator", "Name is not operator")
    expect(p.cell("Header.Pwd").get_attribute("value") != "secret", "the Pwd is shown unmasked")
    rows = p.js("return [...document.querySelectorAll('table.records-table tbody tr')].map((tr) => "
                "[...tr.querySelectorAll('input.cell')].map((i) => i.value))")
    expect(rows == [["1", "0"], ["2", "1"]], "records %r" % rows)
    heads = p.js("return [...document.querySelectorAll('table.records-table thead th')].map((t) => t.textContent)")
    expect(heads[2:] == ["Channel", "StreamType"], "columns %r" % heads)
    ranges = p.js("return [...document.querySelectorAll('table.records-table td.range')].map((t) => t.textContent)")
    expect(ranges == ["96–115", "116–135"], "byte ranges %r" % ranges)
    # Asked for, the Pwd is shown.
    p.js("document.getElementById('show-pwd').click()")
    p.wait("return document.querySelector(\"input.cell[aria-label^='Header.Pwd ']\").value === 'secret'",
           "the Pwd shown when asked", 20)
    p.js("document.getElementById('show-pwd').click()")
    p.wait("return document.querySelector(\"input.cell[aria-label^='Header.Pwd ']\").value !== 'secret'",
           "the Pwd masked again", 20)


def check_lint(p):
    p.select_message(1)
    shown = p.js("return [...document.querySelectorAll('.lint-box li')].map((l) => l.firstChild.textContent)")
    expect(shown == LINT, "lint findings %r" % shown)
    cell = p.cell("Parameter.RealPlayRes[0].ResultCode")
    expect(cell.get_attribute("value") == "4464", "ResultCode reads %r" % cell.get_attribute("value"))
    td = cell.find_element(By.XPATH, "..")
    expect("linted" in td.get_attribute("class") and "narrowed to 16 bits" in td.text,
           "the finding is not at the ResultCode cell")
    expect("unknown key" in p.js("return [...document.querySelectorAll('tr.finding-row')].map((r) => r.textContent).join()"),
           "the ignored key is not shown at its record")


def check_hover(p):
    p.select_message(0)
    m = p.result()["messages"][0]
    s = slot(m, "Parameter.RealPlayReq[1].Channel")
    ActionChains(p.driver).move_to_element(p.cell("Parameter.RealPlayReq[1].Channel")).perform()
    expect(p.lit() == list(range(s["offset"], s["offset"] + s["width"])), "bytes lit by pointing: %r for %r" % (p.lit(), s))
    p.cell("Parameter.RealPlayReq[1].Channel").click()
    lit = p.js("return [...document.querySelectorAll('.hex .b.sel')].map((b) => Number(b.dataset.o))")
    expect(lit == list(range(s["offset"], s["offset"] + s["width"])), "lit bytes %r for %r" % (lit, s))
    # Pointing at a byte lights its field.
    q = slot(m, "Header.SeqNo")
    byte = p.driver.find_element(By.CSS_SELECTOR, ".hex .b[data-o='%d']" % (q["offset"] + 1))
    ActionChains(p.driver).move_to_element(byte).perform()
    expect(p.lit() == list(range(q["offset"], q["offset"] + q["width"])), "bytes lit by a byte: %r" % p.lit())
    td = p.cell("Header.SeqNo").find_element(By.XPATH, "..")
    expect("lit" in td.get_attribute("class").split(), "pointing at a SeqNo byte does not light its cell")
    expect("Header.SeqNo" in p.driver.find_element(By.ID, "value-path").text, "the value box does not name SeqNo")
    expect(p.driver.find_element(By.ID, "value").text == "42", "the value box does not show 42")


# Types a value into a field's cell, presses Enter and waits for the engine's
# answer: the edit result's class ("encoded" or "refusal").
def edit(p, path, text):
    p.js("const e = document.getElementById('edit-result'); if (e) e.className = ''")
    cell = p.cell(path)
    cell.click()
    cell.send_keys(Keys.CONTROL, "a")
    cell.send_keys(text, Keys.ENTER)
    return p.wait("const e = document.getElementById('edit-result'); return e && e.className", "the answer to " + path)


def check_edit(p):
    p.select_message(0)
    expect(edit(p, "Parameter.RealPlayReq[0].StreamType", "3") == "encoded", "StreamType 3 is not encoded")
    text = p.js("return document.getElementById('json-text').value")
    doc = json.loads(text)
    expect(doc["Parameter"]["RealPlayReq"][0]["StreamType"] == 3, "re-encoded text %s" % text)
    expect(p.cell("Parameter.RealPlayReq[0].StreamType").get_attribute("value") == "3", "the table does not show 3")
    s = slot(p.result()["messages"][0], "Parameter.RealPlayReq[0].StreamType")
    hexes = p.js("return document.querySelector('.encoded-hex').textContent").split()
    expect(hexes[s["offset"]] == "03", "the new bytes have %r at %d" % (hexes[s["offset"]], s["offset"]))
    changed = p.js("return [...document.querySelectorAll('.hex .b.chg')].map((b) => Number(b.dataset.o))")
    expect(changed == [s["offset"]], "changed bytes marked %r" % changed)
    # A value beyond its field is read narrowed, and the page says so.
    expect(edit(p, "Parameter.RealPlayReq[0].Channel", "70000") == "encoded", "Channel 70000 is not encoded")
    said = p.js("return document.getElementById('edit-result').textContent")
    expect("narrowed to 16 bits (70000 -> 4464)" in said, "the narrowed value is not reported: %r" % said)
    # A command the engine does not serve is refused, with its reason, at the cell.
    expect(edit(p, "Header.Cmd", "1") == "refusal", "Cmd 1 is not refused")
    said = p.js("return document.getElementById('edit-result').textContent")
    expect("Status" in said and "refused" in said, "the refusal says %r" % said)
    expect(p.cell("Header.Cmd").get_attribute("aria-invalid") == "true", "the refused cell is not marked")


# Mended faults, each caught here as it showed: Enter encoded twice (the
# browser's change event after it) and the second found 0 bytes changed; a
# successful edit printed a stray "null"; a hover index of the view before
# threw a TypeError once the mouse moved; the title carried a test figure.
def check_mended(p):
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(0)
    # An edit of a JSON document goes into the input, which is read again: once.
    p.js("""window.__encodes = 0;
            const post = Worker.prototype.postMessage;
            Worker.prototype.postMessage = function (m, ...rest) {
              if (m && (m.op === 'encode' || m.op === 'open')) window.__encodes += 1;
              return post.call(this, m, ...rest);
            };""")
    expect(edit(p, "Parameter.RealPlayReq[1].StreamType", "5") == "encoded", "StreamType 5 is not encoded")
    time.sleep(0.5)
    said = p.js("return document.getElementById('edit-result').textContent")
    marked = p.js("return document.querySelectorAll('.hex .b.chg').length")
    expect(p.js("return window.__encodes") == 1, "one Enter encoded %d times" % p.js("return window.__encodes"))
    expect(("%d byte changed" % marked) in said or ("%d bytes changed" % marked) in said,
           "%d bytes marked, the answer says %r" % (marked, said[:80]))
    expect("null" not in said, "a stray null in %r" % said)
    # A field pointed at, another message picked, then the mouse moved.
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(0)
    p.driver.get_log("browser")
    ActionChains(p.driver).move_to_element(p.cell("Parameter.RealPlayReq[1].StreamType")).perform()
    p.select_message(1)
    ActionChains(p.driver).move_to_element(p.driver.find_element(By.TAG_NAME, "h1")).perform()
    ActionChains(p.driver).move_to_element(p.cell("Header.SeqNo")).perform()
    time.sleep(0.3)
    logged = [e["message"] for e in p.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    expect(not logged and not any("TypeError" in e for e in p.errors()),
           "moving after a new message: %r %r" % (logged, p.errors()))
    # A broken JSON line is placed by its line and column, not "byte 0".
    p.paste(REQUEST + "\n" + REQUEST.replace('"SeqNo":42', '"SeqNo":4x2') + "\n")
    said = p.errors()
    expect(said and "line 2, column" in said[0] and "byte" not in said[0], "the broken line is placed as %r" % said)
    title = p.driver.find_element(By.TAG_NAME, "h1").text + " " + p.driver.title
    expect(not re.search(r"\d ms|render", title), "the title carries a figure: %r" % title)


# The text a message's block writes back, as the engine gave it (the Pwd
# unmasked: the page masks it only where it shows it).
def written(p, index=0):
    return json.loads(p.result()["messages"][index]["canonical"])


def encode_text(p, text):
    p.js("const e = document.getElementById('edit-result'); if (e) e.className = '';"
         "document.getElementById('json-text').value = arguments[0];"
         "[...document.querySelectorAll('#detail button')].find((b) => b.textContent === 'Encode the JSON text').click()",
         text)
    return p.wait("const e = document.getElementById('edit-result'); return e && e.className", "the encoded JSON text")


def check_edit_fields(p):
    # The Pwd typed into its cell (shown when asked for), and in the JSON
    # text; left masked there ("***"), it keeps the value it had.
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.js("document.getElementById('show-pwd').click()")
    p.wait("return document.querySelector(\"input.cell[aria-label^='Header.Pwd ']\").value === 'secret'",
           "the Pwd shown when asked", 20)
    p.select_message(0)
    expect(edit(p, "Header.Pwd", "newpw") == "encoded", "the Pwd newpw is not encoded")
    expect(written(p)["Header"]["Pwd"] == "newpw", "the edited Pwd reads %r" % written(p)["Header"]["Pwd"])
    p.js("document.getElementById('show-pwd').click()")
    p.wait("return document.querySelector(\"input.cell[aria-label^='Header.Pwd ']\").value !== 'secret' && "
           "document.querySelector(\"input.cell[aria-label^='Header.Pwd ']\").value !== 'newpw'", "the Pwd masked again", 20)
    p.select_message(0)
    had = written(p)["Header"]["Pwd"]
    shown = json.loads(p.js("return document.getElementById('json-text').value"))
    expect(shown["Header"]["Pwd"] == "***", "the JSON text shows the Pwd %r" % shown["Header"]["Pwd"])
    shown["Parameter"]["RealPlayReq"][0]["Channel"] = 9
    expect(encode_text(p, json.dumps(shown)) == "encoded", "the JSON text with the masked Pwd is not encoded")
    expect(written(p)["Header"]["Pwd"] == had, "the masked Pwd %r became %r" % (had, written(p)["Header"]["Pwd"]))
    # The reader matches keys in any letter case, and so does the page.
    text = json.dumps(shown).replace('"Pwd"', '"pwd"')
    expect(encode_text(p, text) == "encoded", "the JSON text with \"pwd\" is not encoded")
    expect(written(p)["Header"]["Pwd"] == had, "the masked \"pwd\" %r became %r" % (had, written(p)["Header"]["Pwd"]))
    shown["Header"]["Pwd"] = "other"
    expect(encode_text(p, json.dumps(shown)) == "encoded", "the JSON text with a new Pwd is not encoded")
    expect(written(p)["Header"]["Pwd"] == "other", "the Pwd typed in the JSON text became %r" % written(p)["Header"]["Pwd"])
    # Digits typed into a text field stay a text.
    expect(edit(p, "Header.Name", "12345") == "encoded", "the Name 12345 is not encoded")
    expect(written(p)["Header"]["Name"] == "12345", "the Name reads %r" % written(p)["Header"]["Name"])
    expect(p.cell("Header.Name").get_attribute("value") == "12345", "the Name cell shows %r" %
           p.cell("Header.Name").get_attribute("value"))
    # A member the document spells in another letter case ("channel") is the
    # one edited, not joined by a second member.
    p.select_message(1)
    expect(edit(p, "Parameter.RealPlayRes[0].Channel", "5") == "encoded", "the reply's Channel 5 is not encoded")
    expect(written(p, 1)["Parameter"]["RealPlayRes"][0]["Channel"] == 5,
           "the reply's Channel reads %r" % written(p, 1)["Parameter"]["RealPlayRes"][0]["Channel"])
    expect(p.cell("Parameter.RealPlayRes[0].Channel").get_attribute("value") == "5", "the Channel cell does not show 5")


# Bytes an edit adds to the block are marked as changed, with those it changes.
def check_edit_grows(p):
    p.paste(REQUEST + "\n")
    p.select_message(0)
    before = p.result()["messages"][0]["size"]
    doc = json.loads(REQUEST)
    doc["Parameter"]["RealPlayReq"].append({"Channel": 3, "StreamType": 1})
    expect(encode_text(p, json.dumps(doc)) == "encoded", "three records are not encoded")
    after = p.result()["messages"][0]["size"]
    expect(after == before + 20, "the block has %d bytes, not %d" % (after, before + 20))
    changed = p.js("return [...document.querySelectorAll('.hex .b.chg')].map((b) => Number(b.dataset.o))")
    expect(changed == list(range(before, after)), "changed bytes marked %r, not %d..%d" % (changed, before, after - 1))


# Pointing at any byte lights the bytes of its field, and a byte of no field
# (a reserved one, the byte after a field) lights nothing; pointing at a
# field's cell lights its bytes alone.
def check_every_field_lights_its_bytes(p):
    p.paste(REQUEST + "\n")
    p.select_message(0)
    m = p.result()["messages"][0]
    slots = [dict(s, width=s["size"]) for s in m["fields"] if s["size"]]
    wrong = p.js("""
        const [slots, size] = arguments;
        const wrong = [];
        const lit = () => [...document.querySelectorAll('.hex .b.lit')].map((b) => Number(b.dataset.o)).join();
        const bytes = (s) => Array.from({length: s.width}, (_, k) => s.offset + k).join();
        for (let o = 0; o < size; ++o) {
          const s = slots.find((s) => o >= s.offset && o < s.offset + s.width);
          document.querySelector(".hex .b[data-o='" + o + "']").dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));
          if (lit() !== (s ? bytes(s) : '')) wrong.push('byte ' + o + ' (' + (s ? s.path : 'no field') + '): ' + lit());
        }
        for (const s of slots) {
          const cell = document.querySelector("input.cell[aria-label^='" + s.path + " ']");
          if (!cell) continue;
          cell.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));
          if (lit() !== bytes(s)) wrong.push(s.path + ' from its cell: ' + lit());
        }
        return wrong;""", slots, m["size"])
    expect(not wrong, "bytes lit wrongly: %r" % wrong[:5])


# The bytes pane: an ASCII column beside the hex, tinted and lit as the hex
# is, with document text as text; the selected field's bytes copied as hex
# and as a C array; one tint per field name across records and messages.
def check_bytes_pane(p):
    p.paste(REQUEST.replace('"operator"', '"<b>op</b>"') + "\n" + REPLY + "\n")
    p.select_message(0)
    m = p.result()["messages"][0]
    name = slot(m, "Header.Name")
    chars = p.js("return [...document.querySelectorAll('.hex .a')].map((c) => [c.textContent, c.className.replace(/ mid/, '')])")
    hexes = p.js("return [...document.querySelectorAll('.hex .b')].map((b) => b.className.replace(/ mid/, ''))")
    expect(len(chars) == m["size"], "%d ASCII characters for %d bytes" % (len(chars), m["size"]))
    text = "".join(c for c, _ in chars[name["offset"]:name["offset"] + name["width"]])
    expect(text == "<b>op</b>" + "." * (name["width"] - 9), "the Name reads %r in the ASCII column" % text)
    expect(p.js("return document.querySelectorAll('.hex b').length") == 0, "the Name's markup became elements")
    expect([c.split()[1:] for _, c in chars] == [h.split()[1:] for h in hexes], "the ASCII column is tinted unlike the hex")
    ActionChains(p.driver).move_to_element(p.cell("Header.SeqNo")).perform()
    lit = p.js("return [...document.querySelectorAll('.hex .a.lit')].map((c) => Number(c.dataset.o))")
    expect(lit == p.lit() and lit, "ASCII lit %r, hex lit %r" % (lit, p.lit()))

    p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    seq = slot(m, "Header.SeqNo")
    want = m["hex"].split()[seq["offset"]:seq["offset"] + seq["width"]]
    p.cell("Header.SeqNo").click()
    for button, expected in (("copy-field-hex", " ".join(want)),
                             ("copy-field-c", "{" + ", ".join("0x" + b for b in want) + "}")):
        p.driver.find_element(By.ID, button).click()
        p.wait("return window.VELMORA_PAGE.copied === arguments[0]", button + " copying " + expected, 5, expected)
        copied = p.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e))")
        expect(copied == expected, "%s copied %r, not %r" % (button, copied, expected))
    # A masked Pwd's bytes are copied as the input holds them (masking is for the screen).
    p.cell("Header.Pwd").click()
    p.driver.find_element(By.ID, "copy-field-c").click()
    pwd = "{" + ", ".join("0x%02x" % c for c in b"secret".ljust(16, b"\0")) + "}"
    p.wait("return window.VELMORA_PAGE.copied === arguments[0]", "the Pwd's bytes copied", 5, pwd)

    # Channel, StreamType, SeqNo: one tint each, in both records and both messages.
    tints = {}
    for index in (0, 1):
        p.select_message(index)
        for path, tint in p.js("""
            return [...document.querySelectorAll('td[data-slot] input.cell')].map((i) =>
              [i.getAttribute('aria-label').split(' ')[0],
               [...i.parentElement.classList].find((c) => /^c[0-9]$/.test(c))]);"""):
            key = re.sub(r"\[\d+\]$", "", path.split(".")[-1])
            tints.setdefault(key, set()).add(tint)
        for b, tint in p.js("""
            return [...document.querySelectorAll('.hex .b[title]')].map((b) =>
              [b.title, [...b.classList].find((c) => /^c[0-9]$/.test(c))]);"""):
            tints.setdefault(re.sub(r"\[\d+\]$", "", b.split(".")[-1]), set()).add(tint)
    mixed = {k: v for k, v in tints.items() if len(v) != 1}
    expect(not mixed and all(k in tints for k in ("Channel", "StreamType", "SeqNo")), "tints by name: %r" % mixed)
    expect(len(set().union(*tints.values())) > 2, "too few tints: %r" % tints)


# A capture of requests, answers with findings, a stop request and a refused
# line, over and over: message i has SeqNo 100 + i.
def list_capture(n):
    stop = REQUEST.replace('"Cmd":4099', '"Cmd":4100').replace('"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]',
                                                               '"StopRealPlayReq":[{"Channel":1}]')
    kinds = [REQUEST, REPLY, stop, REQUEST.replace("65536", "131072")]
    return "".join(kinds[i % 4].replace('"SeqNo":42', '"SeqNo":%d' % (100 + i)) + "\n" for i in range(n))


def picked(p):
    return p.js("const r = document.querySelector('#message-box [aria-selected=true]'); return r ? r.textContent : null")


# The list: only the rows in view exist, each an option of a listbox whose
# active row is the one picked; keys, type-ahead, next error and finding, the
# filter with its count and its reasons, errors and summary rows that open
# their message, the summary's places in the list's terms.
def check_list(p):
    p.paste(list_capture(40))
    box = p.driver.find_element(By.ID, "message-box")
    expect(box.get_attribute("role") == "listbox", "the list is no listbox")
    rows = p.js("return document.querySelectorAll('#message-box [role=option]').length")
    expect(0 < rows <= 14, "%d rows of 40 exist in the page" % rows)
    expect(p.js("return document.querySelector('#message-box [role=option]').getAttribute('aria-setsize')") == "40",
           "the options do not say how many there are")
    p.js("arguments[0].focus()", box)
    ActionChains(p.driver).send_keys(Keys.END).perform()
    expect(picked(p).startswith("40. line 40 0x1003 request") and "refused" in picked(p), "End picks %r" % picked(p))
    expect(box.get_attribute("aria-activedescendant") == p.js(
        "return document.querySelector('#message-box [aria-selected=true]').id"), "the active row is not the picked one")
    expect("Message 40" in p.driver.find_element(By.CSS_SELECTOR, "#detail h3").text, "the 40th message is not shown")
    ActionChains(p.driver).send_keys(Keys.HOME, Keys.ARROW_DOWN).perform()
    expect(picked(p).startswith("2. line 2 0x1003 response RealPlayRes SeqNo=101"), "Home, down picks %r" % picked(p))
    # Type-ahead by code (with and without 0x), name and SeqNo.
    for typed, want in (("0x1004", "3. "), ("1004", "7. "), ("realplayres", "10. "), ("125", "26. ")):
        time.sleep(0.9)  # a new search
        ActionChains(p.driver).send_keys(typed).perform()
        expect(picked(p).startswith(want), "typing %r picks %r" % (typed, picked(p)))
    # F8 / F7: the next refused message, the next with findings; wrapping.
    ActionChains(p.driver).send_keys(Keys.F8).perform()
    expect(picked(p).startswith("28. ") and "refused" in picked(p), "F8 picks %r" % picked(p))
    ActionChains(p.driver).key_down(Keys.SHIFT).send_keys(Keys.F8).key_up(Keys.SHIFT).perform()
    expect(picked(p).startswith("24. "), "Shift+F8 picks %r" % picked(p))
    ActionChains(p.driver).send_keys(Keys.F7).perform()
    expect(picked(p).startswith("26. ") and "finding" in picked(p), "F7 picks %r" % picked(p))
    p.driver.find_element(By.ID, "next-error").click()
    expect(picked(p).startswith("28. "), "the next-error button picks %r" % picked(p))
    # The filter: the program's options, its count, and why it is refused.
    said = p.driver.find_element(By.ID, "filter-said")
    for text, count, first in (("--cmd 0x1004", 10, "3. "), ("cmd=RealPlayRes --seq 101,105", 2, "2. "),
                               ("--type request refused", 10, "4. "), ("with findings", 30, "2. ")):
        f = p.driver.find_element(By.ID, "filter")
        f.clear()
        f.send_keys(text, Keys.ENTER)
        p.wait("return document.getElementById('filter-said').textContent.startsWith(arguments[0])", "%r shown" % text, 10,
               "%d of 40 messages shown" % count)
        options = p.js("return [...document.querySelectorAll('#message-box [role=option]')].map((o) => o.textContent)")
        expect(options[0].startswith(first), "%r lists %r first" % (text, options[0]))
    for text, why in (("--cmd 0x4099", "--cmd 0x4099 is not a command code"), ("--type reply", "--type reply is not request"),
                      ("colour", '"colour" is not understood')):
        f.clear()
        f.send_keys(text, Keys.ENTER)
        p.wait("return document.getElementById('filter-said').textContent.includes(arguments[0])", "why %r is refused" % text,
               10, why)
        expect(f.get_attribute("aria-invalid") == "true", "a refused filter is not marked")
    expect("of 40 messages shown" in said.text or "Not applied" in said.text, said.text)
    f.clear()
    f.send_keys(Keys.ENTER)
    p.wait("return document.getElementById('filter-said').textContent === 'All 40 messages shown.'", "the filter cleared", 10)
    # An error opens its message; the summary's places open theirs.
    open_buttons = p.driver.find_elements(By.XPATH, "//ol[@id='error-list']//button[starts-with(text(), 'Open message')]")
    expect(len(open_buttons) == 10, "%d errors open their message" % len(open_buttons))
    open_buttons[2].click()
    expect(picked(p).startswith("12. "), "the third error opens %r" % picked(p))
    p.wait("return document.querySelector('#summary-body table')", "the summary")
    at = p.js("return [...document.querySelectorAll('#summary-body td button')].map((b) => b.textContent)")
    expect(at and all(re.match(r"^(line \d+|0x[0-9a-f]{4}|Status\w+)$", a) for a in at), "the summary's buttons %r" % at)
    places = [a for a in at if a.startswith("line ")]
    expect(places, "the summary names no place")
    p.driver.find_element(By.XPATH, "//div[@id='summary-body']//td/button[text()='%s']" % places[0]).click()
    expect(picked(p).startswith(places[0].split()[1] + ". line " + places[0].split()[1]), "%s opens %r" % (places[0], picked(p)))
    p.driver.find_element(By.XPATH, "//div[@id='summary-body']//td/button[text()='0x1004']").click()
    p.wait("return document.getElementById('filter-said').textContent.startsWith('10 of 40')", "the summary's 0x1004 filtering", 10)
    f.clear()
    f.send_keys(Keys.ENTER)
    # A framed stream's places are blocks, in the list and the summary.
    block = block_from_hex(ROOT / "tests/cli/req.hex")
    p.drop("capture.bin", framed(block, block, block[:110]))
    p.wait("return document.querySelector('#summary-body table')", "the framed summary")
    labels = p.js("return [...document.querySelectorAll('#message-box [role=option]')].map((o) => o.textContent)")
    expect(labels[0].startswith("1. block 1 0x1003 request") and labels[2].startswith("3. block 3 0x1003 request") and
           "refused" in labels[2], "framed labels %r" % labels)
    summary = p.driver.find_element(By.ID, "summary-body").text
    expect("block 1" in summary and ".documents" not in summary and "capture:" not in summary, "the framed summary: %r" % summary)
    # Past the 2000 messages the page once listed: a stream whose only bad
    # block is its last has that error listed, and it opens its message.
    p.drop("long.bin", framed(*[block] * 2999, block[:110]))
    p.wait("return document.querySelector('#summary-body table')", "the long stream's summary")
    errors = p.errors()
    expect(len(errors) == 1 and "block 3000" in errors[0], "the long stream's errors %r" % errors)
    p.driver.find_element(By.XPATH, "//ol[@id='error-list']//button[text()='Open message 3000']").click()
    expect(picked(p).startswith("3000. block 3000 0x1003 request") and "refused" in picked(p), "the error opens %r" % picked(p))
    p.wait("return document.querySelector('#detail h3') && /Message 3000/.test(document.querySelector('#detail h3').textContent)",
           "message 3000 shown", 20)
    said = p.driver.find_element(By.ID, "summary-body").text
    expect("3000 messages" in said and "2999 unanswered" in said and "(the first 500 of 2999)" in said,
           "the summary of 3000 blocks: %r" % said[:300])
    # The filter drives the summary.
    f = p.driver.find_element(By.ID, "filter")
    f.send_keys("refused", Keys.ENTER)
    p.wait("return /^Of the 1 message the filter shows \\(3000 in all\\), 1 message: 0 decoded, 1 refused/"
           ".test(document.getElementById('summary-body').textContent)", "the summary of the filtered messages", 20)
    f.clear()
    f.send_keys(Keys.ENTER)


# The page's list box over a million rows in the browser's own layout: few
# rows in the page, each where the box shows it; the ends reached by keys and
# by the scroll bar; a row picked half way down is the active one.
def check_million(p):
    got = p.js("""
        const host = document.createElement('div');
        host.style.width = '30rem';
        document.body.prepend(host);
        const list = new VelmoraList(host, { name: 'a million rows', idPrefix: 'million', rowHeight: 22,
          label: (pos) => ({ text: 'row ' + (pos + 1) }), onPick: () => {}, find: () => -1 });
        list.box.style.height = '222px';
        list.reset(1000000, 0);
        const seen = () => {
          const box = list.box.getBoundingClientRect();
          const rows = [...list.box.querySelectorAll('[role=option]')];
          const inside = rows.filter((r) => { const b = r.getBoundingClientRect(); return b.top >= box.top - 1 && b.bottom <= box.bottom + 1; });
          return [rows.length, inside.map((r) => r.textContent)];
        };
        const out = { start: seen() };
        list.box.dispatchEvent(new KeyboardEvent('keydown', { key: 'End', bubbles: true }));
        out.end = seen();
        out.endActive = list.box.getAttribute('aria-activedescendant');
        list.box.scrollTop = list.box.scrollHeight / 2;
        list.box.dispatchEvent(new Event('scroll'));
        out.middle = seen();
        list.box.scrollTop = 0;
        list.box.dispatchEvent(new Event('scroll'));
        out.top = seen();
        list.box.scrollTop = list.box.scrollHeight;
        list.box.dispatchEvent(new Event('scroll'));
        out.bottom = seen();
        out.height = list.box.scrollHeight;
        list.pick(500000);
        out.pickedActive = list.box.getAttribute('aria-activedescendant');
        out.picked = seen();
        host.remove();
        return out;
    """)
    for name in ("start", "end", "middle", "top", "bottom", "picked"):
        count, inside = got[name]
        expect(count <= 14 and len(inside) >= 9, "%s: %d rows in the page, %r in view" % (name, count, inside))
    expect(got["start"][1][0] == "row 1" and got["top"][1][0] == "row 1", "the top shows %r" % got["top"][1][:2])
    expect(got["end"][1][-1] == "row 1000000" and got["bottom"][1][-1] == "row 1000000", "the end shows %r" % got["bottom"][1][-2:])
    expect(got["endActive"] == "million-999999" and got["pickedActive"] == "million-500000", "active rows %r %r" %
           (got["endActive"], got["pickedActive"]))
    middle = int(got["middle"][1][0].split()[1])
    expect(abs(middle - 500000) < 100, "half way down shows %r" % got["middle"][1][0])
    expect("row 500001" in got["picked"][1], "the picked row is not in view: %r" % got["picked"][1])
    expect(got["height"] < 5000000, "the list is %d px high" % got["height"])


def framed(*blocks):
    return b"".join(struct.pack("<I", len(b)) + b for b in blocks)


def block_from_hex(path):
    words = [w for line in path.read_text().splitlines() if not line.startswith("#") for w in line.split()]
    return bytes(int(w, 16) for w in words)


def check_drop(p):
    block = block_from_hex(ROOT / "tests/cli/req.hex")
    p.drop("capture.bin", framed(block, block))
    r = p.result()
    expect(r["format"] == "framed" and r["total"] == 2, "dropped .bin read as %s with %s messages" % (r["format"], r["total"]))
    expect(r["messages"][0]["cmd"] == "0x1003", "dropped .bin first message %r" % r["messages"][0]["cmd"])
    expect(p.js("return document.querySelectorAll('#message-box [role=option]').length") == 2, "two messages are not listed")


# Fixes in the user's own text: a cell's edit and a finding's quick fix change
# exactly that value in the input as written (an unknown key, a string
# written for a number, the Pwd stay), the findings are those of the new text,
# and Copy JSON gives the user's line with the fix, the Pwd as the input has it.
OWN = ('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},'
       '"Parameter":{"RealPlayReq":[{"channel":1,"StreamType":"2","Extra":true}]}}')


def findings_shown(p):
    return p.js("return [...document.querySelectorAll('.lint-box li')].map((e) => e.firstChild.textContent)")


def apply_fix(p, path):
    before = p.generation()
    p.js("[...document.querySelectorAll('.lint-box button.fix')].find((b) => b.dataset.path === arguments[0]).click()", path)
    p.settled(before, "the fix of " + path)


# What a Copy button put on the clipboard (it may ask the engine first).
def copied_by(p, text):
    p.js("window.VELMORA_PAGE.copied = null")
    p.driver.find_element(By.XPATH, "//button[text()='%s']" % text).click()
    p.wait("return window.VELMORA_PAGE.copied !== null", text, 10)
    return p.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e))")


def check_fix_in_own_text(p):
    p.paste(OWN + "\n" + REPLY + "\n")
    p.select_message(0)
    before = p.generation()
    cell = p.cell("Parameter.RealPlayReq[0].Channel")
    cell.click()
    cell.send_keys(Keys.CONTROL, "a")
    cell.send_keys("7", Keys.ENTER)
    p.settled(before, "the edited Channel")
    box = lambda: p.js("return document.getElementById('input').value")  # noqa: E731
    expect(box() == OWN.replace('"channel":1', '"channel":7') + "\n" + REPLY + "\n",
           "the input after the edit: %r" % box()[:220])
    expect(p.cell("Parameter.RealPlayReq[0].Channel").get_attribute("value") == "7", "the cell does not show 7")
    shown = findings_shown(p)
    expect(any("StreamType" in f for f in shown) and any("Extra" in f for f in shown),
           "the findings of the new text: %r" % shown)
    # The quick fixes: the number written as text, then the key's letter case.
    apply_fix(p, "Parameter.RealPlayReq[0].StreamType")
    apply_fix(p, "Parameter.RealPlayReq[0].channel")
    fixed = OWN.replace('"channel":1', '"Channel":7').replace('"StreamType":"2"', '"StreamType":2')
    expect(box() == fixed + "\n" + REPLY + "\n", "the input after the fixes: %r" % box()[:220])
    shown = findings_shown(p)
    expect(not any("StreamType" in f or "channel" in f for f in shown) and any("Extra" in f for f in shown),
           "the findings after the fixes: %r" % shown)
    expect(not p.js("return document.querySelector('.lint-box button.fix')"), "a fix is left for an unknown key")
    # A value out of range in the second message: its fix writes what the reader reads.
    p.select_message(1)
    apply_fix(p, "Parameter.RealPlayRes[0].ResultCode")
    expect('"ResultCode":4464' in box().splitlines()[1], "the reply after its fix: %r" % box().splitlines()[1])
    # Copy JSON: the user's own line, the Pwd in clear, with "Show Pwd" off.
    p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    p.select_message(0)
    copied = copied_by(p, "Copy JSON")
    expect(copied == fixed, "Copy JSON gave %r" % copied[:200])
    expect('"Pwd":"***"' in p.js("return document.getElementById('json-text').value"), "the screen shows the Pwd")
    # A dropped file keeps its bytes as written (CRLF, indentation, non-ASCII) around the fix.
    pretty = json.dumps(json.loads(OWN.replace("operator", "opérateur")), indent=2, ensure_ascii=False).replace("\n", "\r\n")
    p.drop("pretty.json", pretty.encode())
    apply_fix(p, "Parameter.RealPlayReq[0].channel")
    held = p.js("return new TextDecoder().decode(window.VELMORA_PAGE.bytes)")
    expect(held == pretty.replace('"channel"', '"Channel"'), "the dropped file after the fix: %r" % held[:160])


# One policy for secrets: the screen masks the Pwd; Copy and every download
# carry the values as the input holds them, and the page says so beside them.
# The 'decoded' download is named for the input and titled for what it holds.
def check_secrets_leave_as_given(p, tmp):
    p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    downloads = pathlib.Path(tmp) / "secrets"
    downloads.mkdir()
    p.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    p.paste(REQUEST + "\n")
    p.select_message(0)
    expect(not p.js("return document.getElementById('show-pwd').checked"), "Show Pwd is ticked")
    copied = copied_by(p, "Copy JSON")
    expect(copied == REQUEST, "Copy JSON gave %r" % copied[:120])
    copied = copied_by(p, "Copy hex")
    expect(" ".join("%02x" % c for c in b"secret") in copied.lower(), "Copy hex gave %r" % copied[:200])
    p.cell("Header.Pwd").click()
    expect(p.cell("Header.Pwd").get_attribute("value") == "***", "the Pwd's cell shows it")
    expect(copied_by(p, "Copy value") == "secret", "Copy value of the Pwd gave %r" % p.js("return window.VELMORA_PAGE.copied"))
    said = p.js("return [...document.querySelectorAll('.secrecy')].map((e) => e.textContent)")
    expect(len(said) >= 2 and all("as the input holds them" in t for t in said), "the page says %r" % said)
    title = p.driver.find_element(By.CSS_SELECTOR, "button[data-convert='decoded']").get_attribute("title")
    expect("--show-secrets" in title, "the decoded download's title: %r" % title)
    for to in ("json", "hex", "raw", "decoded"):
        before = set(downloads.iterdir())
        p.driver.find_element(By.CSS_SELECTOR, "button[data-convert='%s']" % to).click()
        end = time.monotonic() + 20
        while time.monotonic() < end and not [f for f in set(downloads.iterdir()) - before if not f.name.endswith("download")]:
            time.sleep(0.1)
        new = [f for f in set(downloads.iterdir()) - before if not f.name.endswith("download")]
        expect(new, "no %s download" % to)
        data = new[0].read_bytes()
        expect(not new[0].name.startswith("input."), "the %s download is named %s" % (to, new[0].name))
        expect(b"secret" in data or " ".join("%02x" % c for c in b"secret").encode() in data,
               "the %s download (%s) lacks the Pwd the input has" % (to, new[0].name))
        expect(b'"file":"input"' not in data, "the %s download names the input \"input\"" % to)


# A refused block shown byte by byte: the header as far as it goes, the hex of
# the whole block with the cut or refused field marked and named, the status
# by name and number, the Cmd in the list label.
def check_refused_block(p):
    good = block_from_hex(ROOT / "tests/cli/req.hex")
    bad_version = struct.pack("<i", 3) + good[4:]
    # Two whole 20-byte records and 3 bytes of a third: its StreamType cut.
    p.drop("refused.bin", framed(good, good[:14], bad_version, good + b"\x07\x00\x01"))
    labels = p.js("return [...document.querySelectorAll('#message-box [role=option]')].map((o) => o.textContent)")
    expect(len(labels) == 4 and all("0x1003" in label for label in labels), "the list labels: %r" % labels)
    rows = ((1, 14, range(12, 14), "Header.SeqNo", r"Refused: StatusInvalidArgument \(4\): "),
            (2, len(good), range(0, 4), "Header.Version", r"Refused: StatusBadVersion \(2\): "),
            (3, len(good) + 3, range(len(good) + 2, len(good) + 3), "Parameter.RealPlayReq[2].StreamType",
             r"Refused: not a message: .*cut-off"))
    for index, size, fault, name, said in rows:
        p.select_message(index)
        detail = p.js("return document.getElementById('detail').textContent")
        expect(re.search(said, detail) and "(0)" not in detail, "message %d's refusal: %r" % (index + 1, detail[:200]))
        shown = p.js("return document.querySelectorAll('.hex .b').length")
        expect(shown == size, "message %d shows %d bytes of %d" % (index + 1, shown, size))
        marked = p.js("return [...document.querySelectorAll('.hex .b.fault')].map((b) => Number(b.dataset.o))")
        expect(marked == list(fault), "message %d marks bytes %r" % (index + 1, marked))
        note = p.js("const n = document.querySelector('.fault-note'); return n ? n.textContent : ''")
        expect(name in note, "message %d names %r" % (index + 1, note))
        header = p.js("return [...document.querySelectorAll('input.cell')].map((c) => c.getAttribute('aria-label'))")
        # The header as far as the block holds it: a cut one has no SeqNo to show.
        expect(any(h.startswith("Header.Cmd ") for h in header) and
               any(h.startswith("Header.SeqNo ") for h in header) == (size > 16),
               "message %d's header: %r" % (index + 1, header))


def check_open_file(p, tmp):
    f = pathlib.Path(tmp) / "req.hex"
    shutil.copy(ROOT / "tests/cli/req.hex", f)
    before = p.generation()
    p.driver.find_element(By.ID, "file").send_keys(str(f))
    p.settled(before, "the opened file")
    r = p.result()
    expect(r["format"] == "hex" and r["total"] == 1, "req.hex read as %s, %s messages" % (r["format"], r["total"]))


# The same request pasted as xxd, tcpdump -X and tshark -x dump it and in
# Base64, in one text: each paragraph its message, as the program reads them.
def check_text_forms(p):
    forms = ["req.xxd", "req.tcpdump", "req.dump", "req.b64"]
    p.paste("\n".join((ROOT / "tests/cli" / f).read_text() for f in forms))
    r = p.result()
    got = [value(m, "Header.SeqNo") if m["accepted"] else m["reason"] for m in r["messages"]]
    expect(got == [42] * len(forms), "the forms read as %r" % got)
    expect(not p.errors(), "errors %r" % p.errors())
    said = p.driver.find_element(By.ID, "status").text
    expect("xxd output, hex dump, Base64" in said, "the status line does not name the forms: %r" % said)


def check_markup(p):
    # Markup in a Name, as an unknown key (a lint finding), after a document
    # and in the reference's query: shown as text wherever the page shows it.
    doc = REQUEST.replace('"operator"', json.dumps(MARKUP), 1).replace('"StreamType":0}', '"StreamType":0,%s:1}' %
                                                                      json.dumps(MARKUP), 1)
    p.paste(doc + "\nnot a document " + MARKUP + "\n")
    p.select_message(0)
    expect(p.js("return typeof window.__hit") == "undefined", "the pasted markup ran")
    expect(p.js("return document.querySelectorAll('img').length") == 0, "the pasted markup made an element")
    expect(p.cell("Header.Name").get_attribute("value") == MARKUP, "the Name is not shown as text")
    expect(any(MARKUP in e or "not a document" in e or "line 2" in e for e in p.errors()), "no error for line 2: %r" % p.errors())
    expect(MARKUP in p.js("return document.querySelector('.lint-box').textContent"), "the unknown key is not in the findings")
    ActionChains(p.driver).move_to_element(p.cell("Header.Name")).perform()
    p.cell("Header.Name").click()
    expect(p.driver.find_element(By.ID, "value").text == MARKUP, "the value box does not show the Name as text")
    expect(MARKUP in p.js("return document.getElementById('json-text').value"), "the JSON text lacks the Name")
    box = p.driver.find_element(By.ID, "ref-query")
    box.clear()
    box.send_keys(MARKUP)
    time.sleep(0.5)
    expect(MARKUP in p.driver.find_element(By.ID, "ref-count").text, "the query is not repeated as text")
    expect(p.js("return document.querySelectorAll('img').length") == 0, "the markup made an element in a view")
    time.sleep(0.5)
    expect(p.js("return typeof window.__hit") == "undefined", "the pasted markup ran later")
    box.clear()


def check_bad_input(p):
    cases = [
        ("binary garbage", bytes(range(256)) * 40, "StatusFailed"),
        ("invalid UTF-8", b'{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":1,"Name":"\xff\xfe"}}\n', "not valid UTF-8"),
        ("100000 nesting levels", b"{\"Header\":" + b"[" * 100000 + b"]" * 100000 + b"}\n", "Status"),
        ("a truncated frame", framed(block_from_hex(ROOT / "tests/cli/req.hex"))[:-7], ""),
    ]
    for name, data, words in cases:
        p.drop(name.replace(" ", "-") + ".bin", data)
        # Said beside the input, as a refusal, or as a lint finding at its field.
        said = " ".join(p.errors() + p.js("return [...document.querySelectorAll('#detail .refusal, #detail .lint-box')]"
                                          ".map((e) => e.textContent)"))
        expect(said.strip(), name + " gives no message in the page")
        expect(words in said, "%s: the page says %r" % (name, said[:200]))
        expect(p.js("return 1 + 1") == 2, "the page does not answer after " + name)


def check_time_limit(p):
    # A job past its limit stops the worker; the page says so and the next job
    # runs on a new worker.
    p.js("window.VELMORA_PAGE.limitMs = 5")
    try:
        p.paste((REQUEST + "\n") * 20000)
        p.wait("return /stopped after/.test(document.getElementById('error-list').textContent)", "the stopped job's message")
    finally:
        p.js("window.VELMORA_PAGE.limitMs = 0")
    p.paste(REQUEST + "\n")
    expect(p.result() and p.result()["total"] == 1, "the restarted engine does not read the next input")


def native_program():
    for c in (os.environ.get("VELMORA"), ROOT / "build/web-native/bin/velmora", ROOT / "build/native/bin/velmora",
              shutil.which("velmora")):
        if c and os.access(str(c), os.X_OK):
            return str(c)
    return None


# A spot check of what the node suite compares in full: the page's decode and
# lint of fixture captures equal the program's.
def check_same_as_program(p):
    program = native_program()
    expect(program, "no native velmora to compare with (set VELMORA)")
    for name in ("capture.json", "lint.json", "pretty.json"):
        path = ROOT / "tests/cli" / name
        p.paste(path.read_text())
        r = p.result()
        out = subprocess.run([program, "decode", "--format", "json", str(path)], capture_output=True, text=True).stdout
        every = [json.loads(line) for line in out.splitlines() if line.strip()]
        want = [w for w in every if "status" not in w]  # the refused documents' objects name their status
        got = [decoded(m) for m in r["messages"] if m["accepted"]]
        refused = [w["line"] for w in every if "status" in w]
        expect(refused == [m["place"]["line"] for m in r["messages"] if not m["accepted"]],
               "%s: the program refuses the documents of lines %r, the page others" % (name, refused))
        for w in want:
            w.pop("file", None)
            w.pop("column", None)
        expect(got == want, "%s: the page decodes %r, the program %r" % (name, got[:1], want[:1]))
        out = subprocess.run([program, "lint", str(path)], capture_output=True, text=True).stdout
        want = [line.split(": ", 1)[1] for line in out.splitlines() if ": " in line]
        got = [f["text"] for m in r["messages"] for f in m["findings"]]
        shown = p.js("return [...document.querySelectorAll('.lint-box li')].map((l) => l.firstChild.textContent)")
        expect(got == want, "%s: the page's lint %r, the program's %r" % (name, got[:2], want[:2]))
        first = [f["text"] for f in r["messages"][0]["findings"]] if r["messages"] else []
        expect(shown == first, "%s: the page shows %r" % (name, shown[:2]))


def check_copy_and_download(p, tmp):
    p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    downloads = pathlib.Path(tmp) / "downloads"
    downloads.mkdir()
    p.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(0)
    p.cell("Header.SeqNo").click()
    p.driver.find_element(By.ID, "copy-value").click()
    copied = p.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e))")
    expect(copied == "42", "copied %r, not the SeqNo" % copied)
    # The hex as the input holds it: the Pwd's bytes in clear, though masked on the screen.
    shown = p.result()["messages"][0]["hex"].split()
    want = " ".join(shown[:48] + ["%02x" % c for c in b"secret".ljust(16, b"\0")] + shown[64:])
    expect("**" in shown, "the screen shows the Pwd's bytes")
    p.driver.find_element(By.XPATH, "//button[text()='Copy hex']").click()
    p.wait("return window.VELMORA_PAGE.copied === arguments[0]", "the hex copied", 5, want)
    copied = p.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e))")
    expect(copied == want, "copied %r, not the hex" % copied[:40])
    p.driver.find_element(By.CSS_SELECTOR, "button[data-convert='raw']").click()
    f = downloads / "pasted.bin"
    end = time.monotonic() + 20
    while not f.exists() and time.monotonic() < end:
        time.sleep(0.1)
    data = f.read_bytes()
    n = struct.unpack("<I", data[:4])[0]
    expect(len(data) == 8 + n + struct.unpack("<I", data[4 + n:8 + n])[0], "pasted.bin is not two framed blocks")
    expect(data[4 + 48:4 + 54] == b"secret", "the downloaded block lacks the Pwd the input has")
    # A filter set, the download holds the messages it shows.
    f.unlink()
    box = p.driver.find_element(By.ID, "filter")
    box.send_keys("--type response", Keys.ENTER)
    p.wait("return document.getElementById('filter-said').textContent.startsWith('1 of 2')", "the filter of responses", 10)
    p.driver.find_element(By.CSS_SELECTOR, "button[data-convert='raw']").click()
    end = time.monotonic() + 20
    while not f.exists() and time.monotonic() < end:
        time.sleep(0.1)
    # One block is written as it is, unframed.
    data = f.read_bytes()
    expect(struct.unpack("<iii", data[:12]) == (65536, 1, 4099), "the filtered download is not the one response: %r" % data[:12])
    expect("1 of 2 messages the filter shows" in p.driver.find_element(By.ID, "status").text, "the status does not say so")
    box.clear()
    box.send_keys(Keys.ENTER)


def check_reference(p):
    box = p.driver.find_element(By.ID, "ref-query")
    box.clear()
    box.send_keys("0x1003")
    p.wait("return document.querySelectorAll('#ref-results details[open] .strip .part').length > 0",
           "the layout of 0x1003 drawn as bytes")
    expect("0x1003" in p.driver.find_element(By.ID, "ref-results").text, "0x1003 is not listed")
    box.clear()
    box.send_keys("StreamType")
    p.wait("return /match \"StreamType\"/.test(document.getElementById('ref-count').textContent)", "the search by key")
    expect("0x1003" in p.driver.find_element(By.ID, "ref-results").text, "the key search misses 0x1003")
    # An entry opened from the keyboard draws its layouts.
    summary = p.driver.find_element(By.CSS_SELECTOR, "#ref-results details summary")
    p.js("arguments[0].focus()", summary)
    ActionChains(p.driver).send_keys(Keys.ENTER).perform()
    p.wait("return document.querySelector('#ref-results details[open] .strip .part')", "an opened entry's layout")
    # Each command says what it is for; each example is copied and opened.
    box.clear()
    box.send_keys("0x1003")
    p.wait("return document.querySelector('#ref-results details[open] .cell-box pre.example')", "0x1003's example")
    summary = p.driver.find_element(By.CSS_SELECTOR, "#ref-results details summary").text
    expect("start a live stream" in summary, "no purpose in %r" % summary)
    example = p.js("return document.querySelector('#ref-results details[open] .cell-box pre.example').textContent")
    p.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    p.driver.find_element(By.CSS_SELECTOR, "#ref-results details[open] .cell-box button[aria-label^='Copy']").click()
    copied = p.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e))")
    expect(copied == example, "copied %r, not the example" % copied[:60])
    before = p.generation()
    p.driver.find_element(By.CSS_SELECTOR, "#ref-results details[open] .cell-box button[aria-label^='Open']").click()
    p.settled(before, "the opened example")
    r = p.result()
    expect(p.driver.find_element(By.ID, "input").get_attribute("value") == example and r["total"] == 1 and
           r["messages"][0]["accepted"], "the example is not the inspected input")


def check_summary(p):
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.wait("return document.querySelector('#summary-body table')", "the capture summary")
    text = p.driver.find_element(By.ID, "summary-body").text
    expect("0x1003" in text and "2 messages" in text, "summary %r" % text)
    expect(p.js("const b = document.getElementById('progress'); return b.value === b.max"), "the progress bar is not full")


def check_keyboard(p):
    p.js("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0)")
    body = p.driver.find_element(By.TAG_NAME, "body")
    body.click()
    reached = set()
    unseen_focus = []
    for _ in range(400):
        ActionChains(p.driver).send_keys(Keys.TAB).perform()
        info = p.js("""const e = document.activeElement; const s = getComputedStyle(e);
            if (e === document.body) return ['body', false];
            return [e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 30),
                    s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2]""")
        reached.add(info[0])
        if not info[1] and info[0] != "body":
            unseen_focus.append(info[0])
    for control in ("input", "inspect", "file", "example", "show-pwd", "filter", "message-box", "json-text", "ref-query"):
        expect(control in reached, control + " is not reached by Tab")
    expect(any(r.startswith("Header.SeqNo") for r in reached), "the table's cells are not reached by Tab")
    expect(not unseen_focus, "no visible focus on %r" % sorted(set(unseen_focus))[:10])
    # The hex view takes the arrow keys: the byte under the cursor lights its field.
    p.select_message(0)
    hexview = p.driver.find_element(By.CSS_SELECTOR, ".hex")
    p.js("arguments[0].focus()", hexview)
    ActionChains(p.driver).send_keys(*([Keys.ARROW_RIGHT] * 13)).perform()
    expect(p.lit() == [12, 13, 14, 15], "the 13th byte lights %r, not SeqNo" % p.lit())
    ActionChains(p.driver).send_keys(Keys.ENTER).perform()
    expect(p.js("return document.activeElement.getAttribute('aria-label') || ''").startswith("Header.SeqNo"),
           "Enter on a byte does not go to its field")
    unlabelled = p.js("""return [...document.querySelectorAll('input, select, textarea')].filter((e) =>
        !(e.labels && e.labels.length) && !e.getAttribute('aria-label') && e.type !== 'hidden').map((e) => e.outerHTML.slice(0, 80))""")
    expect(not unlabelled, "inputs without a label: %r" % unlabelled)


CONTRAST = """
function rgb(c) { const m = c.match(/[\\d.]+/g); return m ? m.map(Number) : [0, 0, 0, 0]; }
function lum([r, g, b]) { const f = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b); }
function background(e) { for (; e; e = e.parentElement) { const c = rgb(getComputedStyle(e).backgroundColor);
  if (c.length < 4 || c[3] > 0.5) return c; } return [255, 255, 255]; }
const bad = [];
for (const e of document.querySelectorAll('body *')) {
  if (!e.offsetParent && getComputedStyle(e).position !== 'fixed') continue;
  const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) || e.tagName === 'INPUT' && e.value;
  if (!own || e.closest('.visually-hidden')) continue;
  const a = lum(rgb(getComputedStyle(e).color)), b = lum(background(e));
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (ratio < 4.5) bad.push(e.tagName + '.' + e.className + ' "' + (e.value || e.textContent).trim().slice(0, 20) + '" ' + ratio.toFixed(2));
}
return bad.slice(0, 20);
"""


def check_contrast(p):
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(1)
    ActionChains(p.driver).move_to_element(p.cell("Parameter.RealPlayRes[0].ResultCode")).perform()
    p.cell("Parameter.RealPlayRes[0].ResultCode").click()
    bad = p.js(CONTRAST)
    expect(not bad, "contrast below 4.5:1: %r" % bad)


# The dark scheme when the reader prefers it: dark indeed, every text as
# legible as in the light one, the selected field and the one pointed at
# drawn apart.
def check_dark(p, shot):
    p.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                             {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    try:
        p.size(1280, 800)
        background = p.js("return getComputedStyle(document.documentElement).backgroundColor")
        expect(sum(int(v) for v in re.findall(r"\d+", background)[:3]) < 150, "the page is not dark: " + background)
        check_contrast(p)
        check_hover_apart(p)
        p.js("window.scrollTo(0, 0)")
        p.driver.save_screenshot(str(shot))
    finally:
        p.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


# The selected field and the field pointed at never look alike, in the hex
# and in the table.
def check_hover_apart(p):
    p.select_message(0)
    p.cell("Parameter.RealPlayReq[1].Channel").click()
    ActionChains(p.driver).move_to_element(p.cell("Header.SeqNo")).perform()
    looks = p.js("""
        const look = (e) => { const s = getComputedStyle(e);
          return [s.backgroundColor, s.color, s.outlineStyle, s.outlineColor, s.boxShadow].join(' '); };
        return ['.hex .b.sel', '.hex .b.lit', 'td.sel', 'td.lit'].map((q) => document.querySelector(q)).map((e) => e && look(e));
    """)
    expect(all(looks), "no selected and pointed-at field to compare: %r" % looks)
    expect(looks[0] != looks[1] and looks[2] != looks[3], "hover and selection look alike: %r" % looks)


# axe-core, installed from npm into the tests' own folder by scripts/web.sh.
AXE = ROOT / "build/web-test/node_modules/axe-core/axe.min.js"


def axe(p, where):
    if not p.js("return !!window.axe"):
        p.js(AXE.read_text())
    found = p.driver.execute_async_script("""
        const done = arguments[0];
        axe.run(document, {resultTypes: ['violations']}).then(
          (r) => done(r.violations.map((v) => v.id + ' (' + v.impact + '): ' +
                                            v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', '))),
          (e) => done(['axe failed: ' + e]));
    """)
    expect(not found, where + ": " + "; ".join(found))


# No violation of any impact in the states a user meets: the example with
# its refused message, a reply with findings and a field selected, an opened
# reference entry, dark and narrow; each finding is heard with its cell.
def check_access(p):
    expect(AXE.exists(), "no axe-core at %s (scripts/web.sh --test installs it)" % AXE)
    p.size(1280, 800)
    p.driver.find_element(By.ID, "example").click()
    p.wait("return document.querySelector('#error-list li')", "the example's errors")
    axe(p, "the example")
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(1)
    cell = p.cell("Parameter.RealPlayRes[0].ResultCode")
    cell.click()
    described = [p.driver.find_element(By.ID, i).text for i in (cell.get_attribute("aria-describedby") or "").split()]
    expect(cell.get_attribute("aria-invalid") == "true" and any("narrowed to 16 bits" in d for d in described),
           "the ResultCode cell's finding is not tied to it: %r" % described)
    axe(p, "a reply with findings")
    box = p.driver.find_element(By.ID, "ref-query")
    box.clear()
    box.send_keys("0x1003")
    p.wait("return document.querySelector('#ref-results details[open] .strip .part')", "the layout of 0x1003")
    axe(p, "an opened reference entry")
    p.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                             {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    try:
        axe(p, "the dark scheme")
    finally:
        p.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    p.size(390, 844)
    try:
        axe(p, "390 px wide")
    finally:
        p.size(1280, 800)


def check_no_request(p):
    entries = p.js("return performance.getEntriesByType('resource').map((e) => e.name)")
    bad = [u for u in entries if not u.startswith(("file:", "data:", "blob:"))]
    expect(not bad, "resource requests %r" % bad)
    sent = []
    for entry in p.driver.get_log("performance"):
        m = json.loads(entry["message"])["message"]
        if m.get("method") == "Network.requestWillBeSent":
            sent.append(m["params"]["request"]["url"])
    bad = [u for u in sent if not u.startswith(("file:", "data:", "blob:"))]
    expect(not bad, "requests that left the page: %r" % bad[:5])
    expect(sent, "the network log is empty (is logging on?)")


def check_layout(p, width, height, shot):
    p.size(width, height)
    p.paste(REQUEST + "\n" + REPLY + "\n")
    p.select_message(0)
    p.js("window.scrollTo(0, 0)")
    overflow = p.js("return document.documentElement.scrollWidth - document.documentElement.clientWidth")
    expect(overflow <= 0, "the page is %d px wider than %d" % (overflow, width))
    ActionChains(p.driver).move_to_element(p.driver.find_element(By.TAG_NAME, "h1")).perform()
    p.driver.save_screenshot(str(shot))
    if width >= 1280:
        # The first screen holds the input, the list and the message's first bytes.
        hidden = p.js("""
            const h = window.innerHeight;
            return Object.entries({input: '#input', list: '#message-box', hex: '#detail .hex .b'})
              .filter(([, q]) => { const r = document.querySelector(q).getBoundingClientRect();
                                   return !(r.top >= 0 && r.bottom <= h && r.height > 0); }).map(([n]) => n);
        """)
        expect(not hidden, "not on the first screen at %dx%d: %r" % (width, height, hidden))
    else:
        # The layout strips' names are readable whole, with no pointer to hover.
        box = p.driver.find_element(By.ID, "ref-query")
        box.clear()
        box.send_keys("0x1003")
        p.wait("return document.querySelectorAll('#ref-results details[open] .strip .part-name').length > 0",
               "the layout of 0x1003 drawn as bytes")
        cut = p.js("return [...document.querySelectorAll('.strip .part-name')]"
                   ".filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)"
                   ".map((e) => e.textContent)")
        expect(not cut, "layout names cut at %d px: %r" % (width, cut[:10]))
    # Every label of the list is whole at this width (on a phone over two lines).
    cut = p.js("""
        return [...document.querySelectorAll('#message-box .vlist-row')]
          .filter((r) => r.scrollWidth > r.clientWidth || r.scrollHeight > r.clientHeight).map((r) => r.textContent);
    """)
    expect(not cut, "list labels cut at %d px: %r" % (width, cut))
    # The messages with a lint finding and a field selected, its bytes lit.
    p.select_message(1)
    p.js("document.querySelector('#detail .records').scrollIntoView()")
    p.cell("Parameter.RealPlayRes[0].ResultCode").click()
    ActionChains(p.driver).move_to_element(p.driver.find_element(By.ID, "messages-h")).perform()
    tall = p.js("return document.documentElement.scrollHeight")
    p.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                             {"width": width, "height": min(tall, 6000), "deviceScaleFactor": 1, "mobile": False})
    time.sleep(0.3)
    p.driver.find_element(By.ID, "messages").screenshot(str(shot.with_name(shot.stem + "-messages.png")))
    p.size(width, height)
    p.select_message(0)
    # The whole page too, to look at.
    full = p.js("return document.documentElement.scrollHeight")
    p.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                             {"width": width, "height": min(full, 6000), "deviceScaleFactor": 1, "mobile": False})
    time.sleep(0.3)
    p.driver.save_screenshot(str(shot.with_name(shot.stem + "-full.png")))
    p.size(width, height)


def check_big(p, report, megabytes, tmp):
    # The capture tests/web/node/speed.js times under node: the reference's
    # examples over and over.
    examples = re.findall(r"```json\n([\s\S]*?)\n```", (ROOT / "docs/messages.md").read_text())
    unit = "\n".join(e.strip() for e in examples) + "\n"
    capture = unit * -(-int(megabytes * 1048576) // len(unit))
    f = pathlib.Path(tmp) / "big.json"
    f.write_text(capture)
    before = p.generation()
    started = time.monotonic()
    p.driver.find_element(By.ID, "file").send_keys(str(f))
    # The page answers while the worker reads.
    lag = 0.0
    while not p.js("return window.VELMORA_PAGE.generation > arguments[0]", before):
        t = time.monotonic()
        p.js("return document.getElementById('status').textContent")
        lag = max(lag, time.monotonic() - t)
        expect(time.monotonic() - started < 300, "the big capture is not read in 300 s")
        time.sleep(0.02)
    shown = time.monotonic() - started
    # The engine is in the worker alone (the lag is reported, not judged: a
    # loaded machine makes any bound flaky).
    expect(p.js("return typeof window.loadEngine === 'undefined' && typeof window.VelmoraModule === 'undefined'"),
           "the engine is loaded in the page itself")
    p.wait("return window.VELMORA_PAGE.timings.stats && window.VELMORA_PAGE.timings.stats.bytes === arguments[0]",
           "the big capture's summary", 300, f.stat().st_size)
    r = p.result()
    expect(r["total"] == capture.count("\n"), "the big capture has %s messages, not %d" % (r["total"], capture.count("\n")))
    # The page's decode of the whole capture (the "decoded" download, the text
    # of velmora decode --format json) beside the native program's, best of three.
    downloads = pathlib.Path(tmp) / "big-downloads"
    downloads.mkdir()
    p.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    page_ms = []
    for _ in range(3):
        p.js("window.VELMORA_PAGE.timings.convert = null")
        p.driver.find_element(By.CSS_SELECTOR, "button[data-convert='decoded']").click()
        t = p.wait("return window.VELMORA_PAGE.timings.convert", "the decoded download", 300)
        page_ms.append((t["workerMs"], t["pageMs"]))
    t = p.js("return window.VELMORA_PAGE.timings")
    report["big"] = {"bytes": f.stat().st_size, "messages": r["total"], "inspectWorkerMs": round(t["inspect"]["workerMs"]),
                     "inspectPageMs": round(t["inspect"]["pageMs"]), "statsWorkerMs": round(t["stats"]["workerMs"]),
                     "secondsToShown": round(shown, 3), "pageLagMs": round(lag * 1000),
                     "decodeWorkerMs": round(min(w for w, _ in page_ms)), "decodePageMs": round(min(q for _, q in page_ms))}
    program = native_program()
    if program:
        native = []
        for _ in range(3):
            t0 = time.monotonic()
            # Its output read through a pipe, as speed.js reads it.
            subprocess.run([program, "decode", "--format", "json", str(f)], capture_output=True)
            native.append(time.monotonic() - t0)
        report["big"]["nativeDecodeMs"] = round(min(native) * 1000)
        report["big"]["ratio"] = round(report["big"]["decodePageMs"] / report["big"]["nativeDecodeMs"], 2)


# A JSON input over 4 MiB is read first without its findings: the list shows
# at once, and the findings reach its labels, the filter and F7 once a second
# reading has counted them.
def check_quick_findings(p, tmp):
    f = pathlib.Path(tmp) / "replies.json"
    line = REPLY + "\n"
    f.write_text(line * (4600000 // len(line)))
    count = 4600000 // len(line)
    before = p.generation()
    p.driver.find_element(By.ID, "file").send_keys(str(f))
    p.settled(before, "the replies", 120)
    p.wait("return window.VELMORA_PAGE.result.findingsCounted === true", "the findings counted", 120)
    total = p.js("return window.VELMORA_PAGE.result.rows.findings.reduce((a, b) => a + b, 0)")
    expect(total == 5 * count, "%d findings counted for %d replies of 5" % (total, count))
    expect(picked(p).endswith("5 findings"), "the label after the count: %r" % picked(p))
    box = p.driver.find_element(By.ID, "filter")
    box.send_keys("findings", Keys.ENTER)
    p.wait("return document.getElementById('filter-said').textContent.startsWith(arguments[0])", "all with findings", 10,
           "%d of %d messages shown" % (count, count))
    box.clear()
    box.send_keys(Keys.ENTER)
    f.unlink()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("page", nargs="?", default=str(ROOT / "build/web/index.html"))
    ap.add_argument("--shots", default=None)
    ap.add_argument("--readme-shot", default="",
                    help="where the README's screenshot goes (docs/web-inspector.png; none by default)")
    ap.add_argument("--big-mb", type=float, default=10)
    ap.add_argument("--only", default=None, help="run the checks whose name has this text")
    a = ap.parse_args()
    page = pathlib.Path(a.page).resolve()
    if not page.exists():
        sys.exit("run.py: no page " + str(page) + " (scripts/web.sh builds it)")
    shots = pathlib.Path(a.shots) if a.shots else page.parent / "screenshots"
    shots.mkdir(parents=True, exist_ok=True)
    report = {}
    checks = Checks(a.only)
    with tempfile.TemporaryDirectory(prefix="velmora-web-") as tmp:
        p = Page(page.as_uri(), os.path.join(tmp, "profile"))
        try:
            checks.run("opens from file:// with the example", check_opens, p, report)
            if checks.failed:
                raise SystemExit(1)
            checks.run("a pasted capture's table", check_table, p)
            checks.run("lint findings at their members", check_lint, p)
            checks.run("a field lights its bytes, a byte its field", check_hover, p)
            checks.run("an edited value encoded again", check_edit, p)
            checks.run("an edited Pwd, digits in a text, a key in another case", check_edit_fields, p)
            checks.run("bytes an edit adds are marked", check_edit_grows, p)
            checks.run("one encode per Enter, its count, no stray null, no stale hover, a quiet title", check_mended, p)
            checks.run("every byte of a field lights that field alone", check_every_field_lights_its_bytes, p)
            checks.run("the bytes pane: ASCII column, a field's bytes copied, one tint per name", check_bytes_pane, p)
            checks.run("the list: rows in view, keys, type-ahead, next error and finding, the filter, places that open", check_list, p)
            checks.run("a list of a million rows", check_million, p)
            checks.run("a dropped framed .bin", check_drop, p)
            checks.run("an opened hex file", check_open_file, p, tmp)
            checks.run("hex dumps and Base64 read as the program reads them", check_text_forms, p)
            checks.run("markup in a Name stays text", check_markup, p)
            checks.run("bad input gives a message", check_bad_input, p)
            checks.run("a job past its time limit", check_time_limit, p)
            checks.run("the same answers as the program", check_same_as_program, p)
            checks.run("copy and download", check_copy_and_download, p, tmp)
            checks.run("an edit and a quick fix change the user's own text", check_fix_in_own_text, p)
            checks.run("Copy and downloads carry the values as the input holds them", check_secrets_leave_as_given, p, tmp)
            checks.run("a refused block shown byte by byte", check_refused_block, p)
            checks.run("the message reference", check_reference, p)
            checks.run("the capture summary", check_summary, p)
            checks.run("keyboard and labels", check_keyboard, p)
            checks.run("contrast", check_contrast, p)
            checks.run("hover and selection drawn apart", check_hover_apart, p)
            checks.run("a dark scheme when preferred", check_dark, p, shots / "page-1280x800-dark.png")
            checks.run("axe-core finds no violation; findings tied to their cells", check_access, p)
            checks.run("1280x800", check_layout, p, 1280, 800, shots / "page-1280x800.png")
            checks.run("390x844", check_layout, p, 390, 844, shots / "page-390x844.png")
            if a.big_mb > 0:
                p.size(1280, 800)
                checks.run("a %g MB capture" % a.big_mb, check_big, p, report, a.big_mb, tmp)
            checks.run("a large JSON input's findings counted after its list", check_quick_findings, p, tmp)
            checks.run("no request left the page", check_no_request, p)
        finally:
            p.driver.quit()
    if a.readme_shot and (shots / "page-1280x800-messages.png").exists():
        shutil.copy(shots / "page-1280x800-messages.png", a.readme_shot)
        # The phone-sized screen beside it (docs/web-inspector-390x844.png).
        narrow = pathlib.Path(a.readme_shot)
        if (shots / "page-390x844.png").exists():
            shutil.copy(shots / "page-390x844.png", narrow.with_name(narrow.stem + "-390x844.png"))
    print("timings: " + json.dumps(report))
    print("%d passed, %d failed%s" % (checks.passed, len(checks.failed), (": " + ", ".join(checks.failed)) if checks.failed else ""))
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
