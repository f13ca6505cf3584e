#!/usr/bin/env bash
# Builds the library and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (preset test, in build/test) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset test >/dev/null
cmake --build build/test
cd build/test
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
