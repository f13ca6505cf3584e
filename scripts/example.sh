#!/usr/bin/env bash
# Builds and installs the library into build/stage, then compiles the C
# example against the installed header and library and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/build/stage"
cmake --build build/release
cmake --install build/release >/dev/null
pc=$(dirname "$(find build/stage -name velmora.pc | head -n 1)")
libdir=$(PKG_CONFIG_PATH="$pc" pkg-config --variable=libdir velmora)
cc -std=c99 -Wall -Wextra -Werror examples/roundtrip.c -o build/roundtrip \
  $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs velmora) -Wl,-rpath,"$libdir"
./build/roundtrip
