#!/usr/bin/env bash
# Builds the library and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (preset test, in build/test) and runs the whole
# suite, the Python package's tests (python/tests) included.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the Python package (python/) needs to build and test.
./scripts/setup.sh python3-dev pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed \
  python3-pytest python3-hypothesis python3-matplotlib python3-build python3-venv
cmake --preset test >/dev/null
cmake --build build/test
cd build/test
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
