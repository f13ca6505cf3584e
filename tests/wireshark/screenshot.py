"""Draws docs/wireshark-details.png, the README's picture of the details pane:
tshark's -V text of a linted answer (after its request), with the decoded
block's bytes, drawn as Wireshark colours it (warnings yellow, generated
items grey). Run by scripts/wireshark.sh --screenshot.

    screenshot.py OUT.png   (VELMORA_PLUGIN, VELMORA_PROGRAM as for the tests)
"""
import pathlib
import re
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import test_dissector as t  # noqa: E402  (the tests' tshark runner and captures)


def main():
    with tempfile.TemporaryDirectory(dir=pathlib.Path(sys.argv[1]).resolve().parent) as scratch:
        scratch = pathlib.Path(scratch)
        home = scratch / "home"
        epan = home / ".local" / "lib" / "wireshark" / "plugins" / t.RELEASE / "epan"
        epan.mkdir(parents=True)
        (epan / "velmora.so").write_bytes(pathlib.Path(t.PLUGIN).read_bytes())
        for d in home.rglob("*"):
            d.chmod(0o755)
        t.readable(home)
        pcap = t.capture(scratch / "shot.pcap", [("I", (t.REQUEST + "\n").encode()), ("O", (t.LINTED + "\n").encode())])
        text = t.tshark(home, "-2", "-r", pcap, "-Y", "frame.number==2", "-V", "-O", "velmora", "-x")
    lines = []
    for line in text.splitlines():
        if re.match(r"(Frame|Ethernet|Internet|Transmission) ", line) or re.search(r"\[(Severity level|Group):", line):
            continue
        if re.match(r"\s*\[Expert Info", line):
            continue
        if line.startswith(("Frame (", "0000 ")):
            break  # the bytes: the block's alone follow
        lines.append(line.rstrip())
    block = text[text.rindex("\nDecoded block, ") + 1:].splitlines() if "\nDecoded block, " in text else []
    lines += [l for l in block if l.strip()]
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 14)
    width = max(int(font.getlength(l)) for l in lines) + 24
    step = 19
    image = Image.new("RGB", (width, step * len(lines) + 24), "white")
    draw = ImageDraw.Draw(image)
    for i, line in enumerate(lines):
        y = 12 + i * step
        stripped = line.strip()
        if re.match(r"\[?Parameter\.|\[?Header\.\w+: ", stripped) and "->" in stripped:
            draw.rectangle([0, y - 2, width, y + step - 3], fill=(255, 238, 150))  # a warning
        elif stripped.startswith("Velmora, "):
            draw.rectangle([0, y - 2, width, y + step - 3], fill=(218, 232, 252))
        colour = (110, 110, 110) if stripped.startswith("[") else (0, 0, 0)
        draw.text((12, y), line, font=font, fill=colour)
    image.save(sys.argv[1], optimize=True)


main()
