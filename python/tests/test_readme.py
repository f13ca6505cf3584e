"""The README's Python script, run as printed from the source tree: each
print gives what its comment says."""

import contextlib
import io
import os
import re

from conftest import ROOT


def test_readme_script_runs_as_printed(monkeypatch):
    readme = open(os.path.join(ROOT, "README.md")).read()
    section = readme[readme.index("## From Python\n"):]
    section = section[:section.index("\n## ")]
    script = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    expected = [line.split("# ", 1)[1] for line in script.splitlines() if line.lstrip().startswith("print(")]
    monkeypatch.chdir(ROOT)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(script, "README.md", "exec"), {})
    assert out.getvalue().splitlines() == expected
