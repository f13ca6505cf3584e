#!/usr/bin/env bash
# Builds the web page: the library, cJSON and the velmora program's layers
# compiled for WebAssembly (Debian's emscripten) into one script beside the
# page, written to build/web/ (index.html and a few files; it works opened
# from disk, with no server).
#
#   scripts/web.sh            build build/web/
#   scripts/web.sh --test     build, then the tests under node (the engine
#                             against the native program, the digest) and in
#                             headless chromium (tests/web/browser)
#   scripts/web.sh --test --screenshot
#                             the same, and docs/web-inspector.png (the
#                             README's picture) written again from the run
#
# Installs what it uses (emscripten, the cJSON source, node; chromium and its
# driver for --test). Every run builds from scratch: the build is small.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
test=0
# The committed picture changes only when asked: a test run leaves the tree
# as it found it (a changed file would make the packages VERSION+dirty).
shot=(--readme-shot '')
for arg in "$@"; do
  case $arg in
    --test) test=1 ;;
    --screenshot) shot=(--readme-shot "$top/docs/web-inspector.png") ;;
    *) echo "usage: scripts/web.sh [--test [--screenshot]]" >&2; exit 64 ;;
  esac
done
# One run at a time in a tree: each starts build/web-work and build/web afresh.
mkdir -p "$top/build"
exec 8>"$top/build/.web.lock"
if ! flock -n 8; then
  echo "web: another scripts/web.sh runs in this tree; waiting for it"
  flock 8
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

# The build's packages and the page's, through the one installer.
need=(emscripten nodejs gzip)
[ "$test" = 0 ] || need+=(chromium chromium-driver python3-selenium googletest)
# npm fetches axe-core for the accessibility check; node's own npm will do.
[ "$test" = 0 ] || command -v npm >/dev/null || need+=(npm)
./scripts/setup.sh "${need[@]}"
# emcc's optimizer needs Debian's acorn, which lives outside node's own path.
export NODE_PATH=/usr/share/nodejs

work=$top/build/web-work
out=$top/build/web
rm -rf "$work/cjson" "$work/prefix" "$work/engine" "$out"
mkdir -p "$work" "$out"
src=$("$top/scripts/cjson-source.sh" "$top/build/cjson-source")

echo "web: cJSON for wasm32"
emcmake cmake -S "$src" -B "$work/cjson" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/prefix" \
  -DENABLE_CJSON_TEST=OFF -DENABLE_CJSON_UTILS=OFF -DBUILD_SHARED_LIBS=OFF -DENABLE_CUSTOM_COMPILER_FLAGS=OFF \
  -DCMAKE_C_FLAGS="-mbulk-memory" -DCMAKE_EXPORT_NO_PACKAGE_REGISTRY=ON >"$work/cjson.log" 2>&1 &&
  cmake --build "$work/cjson" -j "$jobs" >>"$work/cjson.log" 2>&1 &&
  cmake --install "$work/cjson" >>"$work/cjson.log" 2>&1 || { tail -n 30 "$work/cjson.log"; exit 1; }

# CLI11 is header-only; its headers alone, apart from the build machine's others.
mkdir -p "$work/cli11"
ln -sfn /usr/include/CLI "$work/cli11/CLI"

echo "web: the engine for wasm32"
# -O2 with bulk memory (memory.copy for memcpy) and libc++'s string code
# compiled here rather than called in the prebuilt library: a decoded capture
# takes about 60 % of the time -Os takes, for a module of 0.4 MiB compressed.
fast="-mbulk-memory -D_LIBCPP_DISABLE_EXTERN_TEMPLATE=1"
emcmake cmake -S "$top/web" -B "$work/engine" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-fwasm-exceptions $fast" -DCMAKE_C_FLAGS="$fast" -DCMAKE_EXE_LINKER_FLAGS="-mbulk-memory" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DcJSON_DIR="$work/prefix/lib/cmake/cJSON" -DCLI11_INCLUDE_DIR="$work/cli11" >"$work/engine.log" 2>&1 &&
  cmake --build "$work/engine" -j "$jobs" --target velmora_engine >>"$work/engine.log" 2>&1 ||
  { tail -n 40 "$work/engine.log"; exit 1; }

# The module and engine.js beside the page, for node and for scripts.
cp "$work/engine/velmora-engine.js" "$top/web/engine.js" "$out/"
# The page in one file that works from disk: web/bundle.js puts the style,
# the page's script and the worker (module, engine.js, worker.js) inline.
node "$top/web/bundle.js" "$out"
size=$(stat -c %s "$out/velmora-engine.js")
gz=$(gzip -9c "$out/velmora-engine.js" | wc -c)
echo "web: build/web/ written; velmora-engine.js $size bytes, $gz gzip-compressed"

[ "$test" = 1 ] || exit 0

# --- Tests -------------------------------------------------------------------------

echo "web: GoogleTest for wasm32"
emcmake cmake -S /usr/src/googletest -B "$work/gtest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$work/prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
  -DCMAKE_CXX_FLAGS="-fwasm-exceptions" >"$work/gtest.log" 2>&1 &&
  cmake --build "$work/gtest" -j "$jobs" >>"$work/gtest.log" 2>&1 &&
  cmake --install "$work/gtest" >>"$work/gtest.log" 2>&1 || { tail -n 30 "$work/gtest.log"; exit 1; }
emcmake cmake -S "$top/web" -B "$work/engine" -DGTest_DIR="$work/prefix/lib/cmake/GTest" >>"$work/engine.log" 2>&1 &&
  cmake --build "$work/engine" -j "$jobs" --target velmora_digest_wasm velmora_unit_wasm velmora_api_wasm \
    >>"$work/engine.log" 2>&1 || { tail -n 40 "$work/engine.log"; exit 1; }

echo "web: the native program and digest to compare with"
# Preset native, the build scripts/platforms.sh takes its digest from.
native=$top/build/native
cmake --preset native >"$work/native.log" 2>&1 &&
  cmake --build "$native" -j "$jobs" --target velmora_cli velmora_digest >>"$work/native.log" 2>&1 ||
  { tail -n 30 "$work/native.log"; exit 1; }

status=0
expected=$("$native/tests/velmora_digest")
got=$(node "$work/engine/velmora-digest.js")
if [ "$got" = "$expected" ]; then
  echo "web: wasm32 digest is the native one ($got)"
else
  echo "web: wasm32 digest DIFFERS: $got, native $expected"
  status=1
fi
# The suites under node; threads are not built for wasm32, so the stress
# test that runs eight of them is left out.
for suite in unit api; do
  if node "$work/engine/velmora-$suite.js" --gtest_brief=1 --gtest_filter=-Stress.EveryFamilyOnEightThreads* \
    >"$work/$suite.log" 2>&1; then
    echo "web: wasm32 $suite suite: $(grep -E '^\[  PASSED  \]' "$work/$suite.log")"
  else
    echo "web: wasm32 $suite suite FAILED"
    tail -n 30 "$work/$suite.log"
    status=1
  fi
done
node "$top/tests/web/node/parity.js" "$out" "$native/bin/velmora" || status=1
node "$top/tests/web/node/engine.js" "$out" || status=1
node "$top/tests/web/node/edits.js" || status=1
node "$top/tests/web/node/list.js" || status=1
node "$top/tests/web/node/speed.js" "$out" "$native/bin/velmora" || status=1

# axe-core for the accessibility checks, from npm into the tests' own folder
# (build/web-test, never committed); the version is pinned.
axe=$top/build/web-test
if [ ! -f "$axe/node_modules/axe-core/axe.min.js" ]; then
  mkdir -p "$axe"
  npm install --prefix "$axe" --no-audit --no-fund --no-save --silent axe-core@4.10.3 ||
    echo "web: axe-core could not be installed from npm; the accessibility check fails"
fi

# The page in headless chromium (tests/web/browser).
if [ -x "$top/tests/web/browser/run.sh" ]; then
  "$top/tests/web/browser/run.sh" "$out/index.html" "${shot[@]}" || status=1
elif [ -f "$top/tests/web/browser/run.py" ]; then
  /usr/bin/python3 "$top/tests/web/browser/run.py" "$out/index.html" "${shot[@]}" || status=1
else
  echo "web: no browser tests (tests/web/browser)"
fi
exit $status
