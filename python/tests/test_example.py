"""The notebook-shaped example runs and writes its chart."""

import os
import subprocess
import sys

from conftest import ROOT


def test_capture_report_plots_a_png(tmp_path):
    png = tmp_path / "report.png"
    script = os.path.join(ROOT, "examples", "python", "capture_report.py")
    run = subprocess.run([sys.executable, script, os.path.join(ROOT, "tests", "cli", "refused.json"), "--png", str(png)],
                         capture_output=True, text=True, env={**os.environ, "MPLBACKEND": "Agg"})
    assert run.returncode == 0, run.stderr
    assert "7 messages in 1 captures, 5 refused" in run.stdout
    assert png.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
