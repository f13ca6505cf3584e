#!/usr/bin/python3
"""The page's browser benchmark: a large capture opened in headless chromium.

    bench.py [PAGE] [--mb N] [--form json|framed|both|million]

Opens PAGE (default build/web/index.html) from file://, then for a capture of
N MiB (50) of JSON lines and of framed blocks: the time from opening the file
to the first table drawn, the longest task on the page's thread while it
loads (the browser's long-task entries), and the memory of every chromium
process before the capture, with it shown, and after it is replaced by the
example and garbage is collected. Figures are printed as JSON; nothing is
judged (a shared machine makes any bound flaky): scripts/bench-web.sh runs it.
--form million opens 1 000 000 short JSON lines instead (whatever --mb says),
goes to the last message with End and reports how long the list took to show
it and how many rows the page holds.
"""

import argparse
import json
import os
import pathlib
import re
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import run  # noqa: E402  (the checks' page driver; installs what it needs)

By = run.By


def chromium_rss(driver):
    """The resident memory of chromium's processes (the browser, the page's
    renderer, its worker's), in MiB, from /proc."""
    root = driver.service.process.pid
    children = {}
    for d in os.listdir("/proc"):
        if d.isdigit():
            try:
                stat = open("/proc/%s/stat" % d).read()
            except OSError:
                continue
            ppid = int(stat[stat.rindex(")") + 2:].split()[1])
            children.setdefault(ppid, []).append(int(d))
    total, todo = 0, list(children.get(root, []))
    while todo:
        pid = todo.pop()
        todo.extend(children.get(pid, []))
        try:
            for line in open("/proc/%d/status" % pid):
                if line.startswith("VmRSS:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return round(total / 1024)


def settle(p):
    p.driver.execute_cdp_cmd("HeapProfiler.enable", {})
    p.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    time.sleep(2)


def capture(form, megabytes, folder):
    if form == "million":
        f = pathlib.Path(folder) / "million.json"
        with open(f, "w") as out:
            for i in range(1000000):
                out.write('{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":%d}}\n' % i)
        return f
    examples = re.findall(r"```json\n([\s\S]*?)\n```", (run.ROOT / "docs/messages.md").read_text())
    if form == "json":
        unit = ("\n".join(e.strip() for e in examples) + "\n").encode()
    else:
        block = run.block_from_hex(run.ROOT / "tests/cli/req.hex")
        unit = run.framed(*[block] * 64)
    data = unit * -(-int(megabytes * 1048576) // len(unit))
    f = pathlib.Path(folder) / ("big." + ("json" if form == "json" else "bin"))
    f.write_bytes(data)
    return f


LONG_TASKS = """
window.__longest = 0;
new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__longest = Math.max(window.__longest, e.duration); })
  .observe({ type: 'longtask', buffered: false });
"""


def measure(p, f):
    p.driver.get(p.url)
    p.wait("return window.VELMORA_PAGE && window.VELMORA_PAGE.firstRender !== null", "the first render", 60)
    settle(p)
    before = chromium_rss(p.driver)
    p.js(LONG_TASKS)
    generation = p.generation()
    started = time.monotonic()
    p.driver.find_element(By.ID, "file").send_keys(str(f))
    p.wait("return window.VELMORA_PAGE.generation > arguments[0] && document.querySelector('#detail table')",
           "the first table", 600, generation)
    first_table = time.monotonic() - started
    p.wait("return document.getElementById('stop').hidden", "the end of reading", 600)
    loaded = time.monotonic() - started
    longest = p.js("return window.__longest")
    messages = p.js("return window.VELMORA_PAGE.result && window.VELMORA_PAGE.result.total")
    last = None
    if messages == 1000000:
        box = p.driver.find_element(By.ID, "message-box")
        t = time.monotonic()
        p.js("arguments[0].focus()", box)
        run.ActionChains(p.driver).send_keys(run.Keys.END).perform()
        p.wait("return /^1000000\\. /.test((document.querySelector('#message-box [aria-selected=true]') || {}).textContent || '')",
               "the last message picked", 60)
        last = {"endMs": round((time.monotonic() - t) * 1000),
                "rowsInPage": p.js("return document.querySelectorAll('#message-box [role=option]').length"),
                "label": p.js("return document.querySelector('#message-box [aria-selected=true]').textContent")}
    settle(p)
    shown = chromium_rss(p.driver)
    generation = p.generation()
    p.driver.find_element(By.ID, "example").click()
    p.settled(generation, "the example replacing the capture", 120)
    settle(p)
    after = chromium_rss(p.driver)
    return {"bytes": f.stat().st_size, "messages": messages, "firstTableS": round(first_table, 3),
            "loadedS": round(loaded, 3), "longestTaskMs": round(longest), "rssBeforeMiB": before,
            "rssShownMiB": shown, "rssAfterMiB": after, "afterMinusBeforeMiB": after - before, **({"last": last} if last else {})}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("page", nargs="?", default=str(run.ROOT / "build/web/index.html"))
    ap.add_argument("--mb", type=float, default=50)
    ap.add_argument("--form", choices=("json", "framed", "both", "million"), default="both")
    a = ap.parse_args()
    page = pathlib.Path(a.page).resolve()
    if not page.exists():
        sys.exit("bench.py: no page " + str(page) + " (scripts/web.sh builds it)")
    report = {}
    with tempfile.TemporaryDirectory(prefix="velmora-bench-") as tmp:
        p = run.Page(page.as_uri(), os.path.join(tmp, "profile"))
        try:
            for form in (("json", "framed") if a.form == "both" else (a.form,)):
                f = capture(form, a.mb, tmp)
                report[form] = measure(p, f)
                f.unlink()
                print(form + ": " + json.dumps(report[form]), flush=True)
        finally:
            p.driver.quit()
    print(json.dumps(report))


if __name__ == "__main__":
    main()
