#!/usr/bin/env bash
# The page's browser benchmark: a 50 MiB capture (JSON lines, then framed
# blocks) opened in headless chromium; prints the first table's time, the
# longest task on the page's thread and chromium's memory before, with the
# capture and after it is replaced (tests/web/browser/bench.py). Reported,
# never judged. Builds the page first unless build/web/index.html exists.
#
#   scripts/bench-web.sh [--mb N] [--form json|framed|both|million]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/index.html ] || ./scripts/web.sh
exec /usr/bin/python3 tests/web/browser/bench.py build/web/index.html "$@"
