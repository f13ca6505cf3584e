#!/usr/bin/env bash
# Builds the Wireshark plugin against Debian's Wireshark development files and
# tests it through tshark (tests/wireshark): captures made with text2pcap from
# the program's example messages, compared with the program's own answers.
#
#   scripts/wireshark.sh            build build/wireshark and run the tests
#   scripts/wireshark.sh --bench    also the benchmark (scripts/bench-wireshark.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh tshark libwireshark-dev libglib2.0-dev wireshark-common python3-pytest util-linux
build=build/wireshark
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_WIRESHARK=ON >/dev/null
cmake --build "$build"
release=$(pkg-config --modversion wireshark | cut -d. -f1,2)
export VELMORA_PLUGIN=$PWD/$build/wireshark/plugins/$release/epan/velmora.so
export VELMORA_PROGRAM=$PWD/$build/bin/velmora
export VELMORA_WIRESHARK_RELEASE=$release
# Debian's pytest: another python3 may be first on PATH.
# Scratch files in the build folder, where tshark run as nobody can read them.
rm -rf "$build/pytest"
/usr/bin/python3 -m pytest -q -p no:cacheprovider --basetemp="$build/pytest" tests/wireshark "$@"
