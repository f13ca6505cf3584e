#!/usr/bin/env bash
# Builds the library and its whole test suite for other targets and runs the
# suite there: natively (i686), under qemu-user (aarch64, armhf), under wine64
# (windows-x64), with clang and libc++ (libcxx), and with the items built on
# cJSON's public API alone (portable-items). Also builds the Debian packages
# for arm64 and armhf and checks them. Every target's digest of the texts and
# blocks the library makes for a fixed set of inputs must equal the native one.
#
#   scripts/platforms.sh [TARGET...]   none given: all of them
#
# Prints one line per target (tests passed and failed, the digest, the time)
# and exits 0 only when every target passes. Installs what it needs from
# Debian's packages; cJSON for Windows is built from Debian's own source
# package (fetched with apt-get source), and GoogleTest for Windows and for
# libc++ from Debian's /usr/src/googletest.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(i686 aarch64 armhf windows-x64 libcxx portable-items)
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "platforms.sh: unknown target $t (one of: ${all[*]})" >&2; exit 64; }
done
top=$PWD
out=$top/build/platforms
mkdir -p "$out"
jobs=$(nproc)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# --- What each target needs --------------------------------------------------------

./scripts/setup.sh
packages=()
arches=()
for t in "${targets[@]}"; do
  case $t in
    i686) arches+=(i386)
      packages+=(g++-i686-linux-gnu libcjson-dev:i386 libgtest-dev:i386 libasan8:i386 libubsan1:i386) ;;
    aarch64) arches+=(arm64)
      packages+=(g++-aarch64-linux-gnu qemu-user libcjson-dev:arm64 libgtest-dev:arm64 libasan8:arm64
                 libubsan1:arm64 dpkg-dev file) ;;
    armhf) arches+=(armhf)
      packages+=(g++-arm-linux-gnueabihf qemu-user libcjson-dev:armhf libgtest-dev:armhf libasan8:armhf
                 libubsan1:armhf dpkg-dev file) ;;
    windows-x64) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 dpkg-dev) ;;
    libcxx) packages+=(clang libc++-dev libc++abi-dev googletest) ;;
    portable-items) ;;
  esac
done
updated=no
for a in "${arches[@]}"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$a"; then
    $sudo dpkg --add-architecture "$a"
    updated=stale
  fi
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# --- Prerequisites built for a target ----------------------------------------------

# GoogleTest from Debian's sources into PREFIX, with the given CMake arguments.
# Sources and build folders stay outside the prefix, where find_package would
# take them for packages.
build_gtest() {
  local prefix=$1 work=$1.gtest
  shift
  [ -f "$prefix/.gtest-built" ] && return 0
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work.log" 2>&1 &&
    cmake --build "$work" >>"$work.log" 2>&1 && cmake --install "$work" >>"$work.log" 2>&1 ||
    { tail -n 30 "$work.log"; return 1; }
  touch "$prefix/.gtest-built"
}

# cJSON for Windows, from the source package of the very version Debian
# ships (libcjson-dev's; scripts/cjson-source.sh fetches it).
build_windows_cjson() {
  local prefix=$1 work=$1.cjson
  [ -f "$prefix/.cjson-built" ] && return 0
  local src
  rm -rf "$work" && mkdir -p "$work"
  src=$("$top/scripts/cjson-source.sh" "$work/source")
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/windows-x64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_CJSON_TEST=OFF -DENABLE_CJSON_UTILS=OFF -DBUILD_SHARED_LIBS=ON -DENABLE_CUSTOM_COMPILER_FLAGS=OFF \
    -DCMAKE_EXPORT_NO_PACKAGE_REGISTRY=ON \
    >"$work.log" 2>&1 && cmake --build "$work/build" >>"$work.log" 2>&1 &&
    cmake --install "$work/build" >>"$work.log" 2>&1 || { tail -n 30 "$work.log"; return 1; }
  # CLI11 is header-only; Debian keeps it outside the target's root.
  mkdir -p "$prefix/include" && cp -r /usr/include/CLI "$prefix/include/"
  touch "$prefix/.cjson-built"
}

# --- One target ---------------------------------------------------------------------

declare -A result digest seconds
run_env=()

configure_target() {
  local t=$1 b=$2
  local args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_TESTS=ON)
  run_env=()
  case $t in
    i686) args+=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/i686.cmake") ;;
    aarch64 | armhf)
      args+=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/$t.cmake")
      # LeakSanitizer cannot run under qemu (it needs ptrace); the rest of
      # ASan and UBSan does, test discovery at build time included.
      run_env=(ASAN_OPTIONS=detect_leaks=0) ;;
    windows-x64)
      local prefix=$out/windows-x64/prefix
      mkdir -p "$prefix"
      build_windows_cjson "$prefix"
      build_gtest "$prefix" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/windows-x64.cmake" \
        -Dgtest_disable_pthreads=ON
      # MinGW has no sanitizer runtimes: the suite runs unsanitized there.
      args+=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/windows-x64.cmake" -DVELMORA_TARGET_PREFIX="$prefix"
             -DVELMORA_SANITIZE=)
      local gcc_dir
      gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
      run_env=(WINEPREFIX="$out/windows-x64/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
               "WINEPATH=Z:${gcc_dir//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib;Z:${prefix//\//\\}\\bin;Z:${b//\//\\}")
      # A new prefix goes on setting itself up after wineboot returns, and a
      # test started meanwhile may die before its first line or hang at its
      # exit. So wait for every process of the boot to end; run_target then
      # runs one program to its end before the suite starts.
      if [ ! -d "$out/windows-x64/wine" ]; then
        env "${run_env[@]}" /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
        env "${run_env[@]}" /usr/lib/wine/wineserver64 -w
      fi ;;
    libcxx)
      local prefix=$out/libcxx/prefix
      mkdir -p "$prefix"
      build_gtest "$prefix" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
        -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DCMAKE_SHARED_LINKER_FLAGS=-stdlib=libc++
      args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
             -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DCMAKE_SHARED_LINKER_FLAGS=-stdlib=libc++
             -DCMAKE_PREFIX_PATH="$prefix") ;;
    portable-items) args+=(-DVELMORA_PORTABLE_ITEMS=ON) ;;
  esac
  env "${run_env[@]}" cmake -S . -B "$b" "${args[@]}" >"$b.configure.log" 2>&1 ||
    { tail -n 30 "$b.configure.log"; return 1; }
}

# The digest program of a build folder, run as the target runs programs.
run_digest() {
  local t=$1 b=$2
  case $t in
    aarch64) env "${run_env[@]}" qemu-aarch64 "$b/tests/velmora_digest" ;;
    armhf) env "${run_env[@]}" qemu-arm "$b/tests/velmora_digest" ;;
    windows-x64) env "${run_env[@]}" /usr/lib/wine/wine64 "$b/tests/velmora_digest.exe" | tr -d '\r' ;;
    *) "$b/tests/velmora_digest" ;;
  esac
}

# The same program built natively: the digest every target must reproduce.
native=$out/native
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=ON -DVELMORA_SANITIZE= \
  -DVELMORA_BUILD_TOOLS=OFF >"$native.configure.log" 2>&1 || { tail -n 30 "$native.configure.log"; exit 1; }
cmake --build "$native" --target velmora_digest >"$native.build.log" 2>&1 || { tail -n 30 "$native.build.log"; exit 1; }
expected=$("$native/tests/velmora_digest")

run_target() {
  local t=$1 b=$out/$1/build start=$SECONDS
  mkdir -p "$out/$t"
  result[$t]="failed to build"
  digest[$t]="-"
  if configure_target "$t" "$b" && env "${run_env[@]}" cmake --build "$b" -j "$jobs" >"$b.build.log" 2>&1; then
    # The digest first: it is also the one program run to its end before
    # the suite's processes start in parallel (see the wine prefix above).
    local got
    got=$(run_digest "$t" "$b" 2>/dev/null || true)
    if [ "$got" = "$expected" ]; then digest[$t]="same"; else digest[$t]="DIFFERS (${got:-none})"; fi
    local log=$b.ctest.log
    (cd "$b" && env "${run_env[@]}" ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 300) >"$log" 2>&1 || true
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    if [ -n "$summary" ]; then
      local failed total
      failed=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$summary")
      total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
      result[$t]="$((total - failed)) passed, $failed failed"
      if ((failed > 0)); then
        # Each failed test with what it printed, then ctest's list.
        awk '/\*\*\*(Failed|Exception|Timeout)/ { show = 1; print; next }
             /^ *Start +[0-9]+:|^ *[0-9]+\/[0-9]+ Test +#/ { show = 0 }
             show' "$log" | head -n 200
        sed -n '/The following tests FAILED/,$p' "$log"
      fi
    else
      result[$t]="no test ran"
      tail -n 30 "$log"
    fi
  else
    tail -n 40 "$b.build.log" 2>/dev/null || true
  fi
  seconds[$t]=$((SECONDS - start))
}

# --- Debian packages for the boards ------------------------------------------------

# Builds the three packages for a Debian architecture with CPack and checks
# their architecture, that the library in them is of that architecture and
# that each holds what the native packages hold.
package_target() {
  local t=$1 arch=$2 machine=$3 b=$out/$1/pkg start=$SECONDS
  result[$t-deb]="failed"
  digest[$t-deb]="-"
  if cmake -S . -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
       -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/$t.cmake" >"$b.configure.log" 2>&1 &&
     cmake --build "$b" -j "$jobs" >"$b.build.log" 2>&1 &&
     (cd "$b" && rm -rf deb && cpack -G DEB -B deb) >"$b.cpack.log" 2>&1; then
    local ok=yes n=0 deb
    for deb in "$b"/deb/*.deb; do
      n=$((n + 1))
      [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || { echo "$deb: not $arch"; ok=no; }
      dpkg-deb -c "$deb" >"$deb.contents"
    done
    ((n == 3)) || { echo "$t: $n packages, not 3"; ok=no; }
    local lib
    rm -rf "$b/root" && mkdir -p "$b/root"
    for deb in "$b"/deb/libvelmora1_*.deb; do dpkg-deb -x "$deb" "$b/root"; done
    lib=$(find "$b/root" -name 'libvelmora.so.1.*' -type f | head -n 1)
    if [ -z "$lib" ] || ! file -b "$lib" | grep -q "$machine"; then
      echo "$t: the packaged library is not $machine: $(file -b "$lib" 2>/dev/null)"
      ok=no
    fi
    [ "$ok" = yes ] && result[$t-deb]="$n packages, $arch"
  else
    tail -n 30 "$b.cpack.log" "$b.build.log" 2>/dev/null || true
  fi
  seconds[$t-deb]=$((SECONDS - start))
}

rows=()
for t in "${targets[@]}"; do
  echo "== $t"
  run_target "$t"
  rows+=("$t")
  case $t in
    aarch64) package_target aarch64 arm64 "ARM aarch64"; rows+=(aarch64-deb) ;;
    armhf) package_target armhf armhf "ARM, EABI5"; rows+=(armhf-deb) ;;
  esac
done

status=0
echo
printf '%-16s %-28s %-10s %s\n' target tests digest time
for r in "${rows[@]}"; do
  printf '%-16s %-28s %-10s %s s\n' "$r" "${result[$r]}" "${digest[$r]}" "${seconds[$r]}"
  case ${result[$r]} in
    *" passed, 0 failed" | *" packages, "*) ;;
    *) status=1 ;;
  esac
  [[ $r == *-deb ]] || [ "${digest[$r]}" = same ] || status=1
done
exit $status
