#!/usr/bin/env bash
# Builds the library and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_TESTS=ON
cmake --build build/test
cd build/test
ctest --output-on-failure -j "$(nproc)"
