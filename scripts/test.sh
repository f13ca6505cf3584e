#!/usr/bin/env bash
# Builds the library and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite, the Python package's
# tests (python/tests) included.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the Python package (python/) needs to build and test.
./scripts/setup.sh python3-dev pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed \
  python3-pytest python3-hypothesis python3-matplotlib python3-build python3-venv
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_TESTS=ON \
  -DVELMORA_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
cmake --build build/test
cd build/test
ctest --output-on-failure -j "$(nproc)"
