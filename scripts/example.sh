#!/usr/bin/env bash
# Builds and installs the library into build/stage, then compiles the C
# example and the C++ one against the installed headers and library and runs them.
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
# The same road through the C++ interface.
c++ -std=c++17 -Wall -Wextra -Werror examples/roundtrip.cpp -o build/roundtrip_cpp \
  $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs velmora) -Wl,-rpath,"$libdir"
./build/roundtrip_cpp
