#!/usr/bin/env bash
# Builds the Wireshark plugin against Debian's Wireshark development files
# under AddressSanitizer and UndefinedBehaviorSanitizer, and tests it through
# tshark (tests/wireshark): captures made with text2pcap from the program's
# example messages, compared with the program's own answers for them.
#
#   scripts/wireshark.sh [PYTEST ARGUMENTS]
#   scripts/wireshark.sh --screenshot   the tests, then docs/wireshark-details.png
#                                       (the README's picture) drawn again
#
# tshark itself is not sanitized: the sanitizers' runtime is preloaded into
# it. It reads no personal plugin folder as root, so as root the tests run
# it as nobody. The plugin as packaged is checked by scripts/package.sh, its
# speed by scripts/bench-wireshark.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
shot=0
if [ "${1:-}" = --screenshot ]; then
  shot=1
  shift
fi
./scripts/setup.sh tshark libwireshark-dev libglib2.0-dev wireshark-common python3-pytest util-linux
build=build/wireshark
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_WIRESHARK=ON -DVELMORA_WERROR=ON \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$build"
release=$(pkg-config --modversion wireshark | cut -d. -f1,2)
export VELMORA_PLUGIN=$PWD/$build/wireshark/plugins/$release/epan/velmora.so
export VELMORA_PROGRAM=$PWD/$build/bin/velmora
export VELMORA_WIRESHARK_RELEASE=$release
VELMORA_PRELOAD=$(gcc -print-file-name=libasan.so)
export VELMORA_PRELOAD
# Scratch files in the build folder, where tshark run as nobody reads them;
# Debian's pytest (another python3 may be first on PATH).
rm -rf "$build/pytest"
/usr/bin/python3 -m pytest -q -p no:cacheprovider --basetemp="$build/pytest" tests/wireshark "$@"
if [ "$shot" = 1 ]; then
  ./scripts/setup.sh python3-pil fonts-dejavu-core
  /usr/bin/python3 tests/wireshark/screenshot.py docs/wireshark-details.png
fi
