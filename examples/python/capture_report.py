# %% [markdown]
# # What a capture holds
# Reads the captures named on the command line (the fixtures of tests/cli
# without any), counts the messages per command and status, and plots them
# into a PNG. Cells are marked "# %%", so an editor runs it as a notebook.
#
#     python3 examples/python/capture_report.py [CAPTURE...] [--png OUT.png]

# %%
import argparse
import glob
import os

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt  # noqa: E402
import pandas as pd  # noqa: E402

import velmora  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("captures", nargs="*",
                    default=sorted(glob.glob(os.path.join(here, "..", "..", "tests", "cli", "*.json"))))
parser.add_argument("--png", default=os.path.join(here, "capture_report.png"))
args = parser.parse_args()

# %% One row per message, refused ones included.
frame = pd.concat([velmora.read_capture(path) for path in args.captures], ignore_index=True)
frame["command"] = [("unreadable" if pd.isna(c) else f"0x{c:04X} {n or ''}".strip())
                    for c, n in zip(frame["Cmd"], frame["name"])]
print(f"{len(frame)} messages in {len(args.captures)} captures, {(frame['status'] != 0).sum()} refused")

# %% Messages per command and status.
counts = frame.groupby(["command", "status_name"]).size().unstack(fill_value=0)
counts = counts.loc[counts.sum(axis=1).sort_values().index]
print(counts.to_string())

# %% The chart.
colours = {"Ok": "#4c78a8", "BadDocument": "#e45756", "BadVersion": "#f58518", "Unsupported": "#b279a2",
           "InvalidArgument": "#9d755d", "Failed": "#bab0ac", "NoMemory": "#000000"}
ax = counts.plot.barh(stacked=True, figsize=(8, 0.32 * len(counts) + 1.2),
                      color=[colours.get(s, "#72b7b2") for s in counts.columns], width=0.75)
ax.set_xlabel("messages")
ax.set_ylabel("")
ax.set_title("Messages per command and status")
ax.legend(title="status", loc="lower right")
plt.tight_layout()
plt.savefig(args.png, dpi=100, metadata={"Software": None})
print(f"wrote {args.png}")
