#!/usr/bin/env bash
# Builds and installs the library into build/stage (preset example, in
# build/example), then compiles the C example and the C++ one against the
# installed headers and library and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset example >/dev/null
cmake --build build/example
cmake --install build/example >/dev/null
pc=$(dirname "$(find build/stage -name velmora.pc | head -n 1)")
libdir=$(PKG_CONFIG_PATH="$pc" pkg-config --variable=libdir velmora)
read -ra flags <<<"$(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs velmora)"
cc -std=c99 -Wall -Wextra -Werror examples/roundtrip.c -o build/roundtrip "${flags[@]}" -Wl,-rpath,"$libdir"
./build/roundtrip
# The same road through the C++ interface.
c++ -std=c++17 -Wall -Wextra -Werror examples/roundtrip.cpp -o build/roundtrip_cpp "${flags[@]}" -Wl,-rpath,"$libdir"
./build/roundtrip_cpp
