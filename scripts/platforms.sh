#!/usr/bin/env bash
# Builds the library and its whole test suite for other targets and runs the
# suite there: natively (i686), under qemu-user (aarch64, armhf), under wine64
# (windows-x64), with clang and libc++ (libcxx), and with the items built on
# cJSON's public API alone (portable-items). Every target's digest of the texts
# and blocks the library makes for a fixed set of inputs must equal the native
# one. Also builds and checks the release of each board:
#   i686, aarch64, armhf: the Debian packages for i386, arm64 and armhf
#     (multiarch paths, Multi-Arch fields, lintian with no tag suppressed);
#     for aarch64 also the amd64 ones, unpacked beside the arm64 ones into a
#     scratch root, and a program cross-built against that root;
#   windows-x64: build/platforms/velmora-VERSION-windows-x64.zip, unpacked into
#     an empty folder and run from there under wine in a fresh prefix, and C
#     and C++ programs built against it with CMake and with pkg-config.
#
#   scripts/platforms.sh [TARGET...]   none given: all of them
#   scripts/platforms.sh --prerequisites windows-x64
#       only installs the cross tools and builds cJSON (and GoogleTest) for
#       Windows into build/platforms/windows-x64/prefix, and prints that prefix:
#       the VELMORA_TARGET_PREFIX of a Windows build by hand
#
# Prints one line per target (tests passed and failed, the digest, the time)
# and exits 0 only when every target passes. Installs what it needs from
# Debian's packages; cJSON for Windows is built from Debian's own source
# package (fetched with apt-get source), and GoogleTest for Windows and for
# libc++ from Debian's /usr/src/googletest.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(i686 aarch64 armhf windows-x64 libcxx portable-items)
prerequisites=no
if [ "${1:-}" = --prerequisites ]; then
  prerequisites=yes
  shift
  [ "$*" = windows-x64 ] || { echo "platforms.sh: --prerequisites serves windows-x64 only" >&2; exit 64; }
fi
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "platforms.sh: unknown target $t (one of: ${all[*]})" >&2; exit 64; }
done
top=$PWD
out=$top/build/platforms
mkdir -p "$out"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# --- What each target needs --------------------------------------------------------

packages=()
for t in "${targets[@]}"; do
  case $t in
    i686) packages+=(g++-i686-linux-gnu libcjson-dev:i386 libgtest-dev:i386 libasan8:i386 libubsan1:i386) ;;
    aarch64) packages+=(g++-aarch64-linux-gnu qemu-user libcjson-dev:arm64 libgtest-dev:arm64 libasan8:arm64
                        libubsan1:arm64) ;;
    armhf) packages+=(g++-arm-linux-gnueabihf qemu-user libcjson-dev:armhf libgtest-dev:armhf libasan8:armhf
                      libubsan1:armhf) ;;
    windows-x64) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 unzip) ;;
    libcxx) packages+=(clang libc++-dev libc++abi-dev googletest) ;;
    portable-items) ;;
  esac
done
# The build's own packages and these, through the one installer.
./scripts/setup.sh "${packages[@]}"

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
  # The source scripts/web.sh unpacks too: fetched once for both.
  src=$("$top/scripts/cjson-source.sh" "$top/build/cjson-source")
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

if [ "$prerequisites" = yes ]; then
  mkdir -p "$out/windows-x64/prefix"
  build_windows_cjson "$out/windows-x64/prefix"
  build_gtest "$out/windows-x64/prefix" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/windows-x64.cmake" \
    -Dgtest_disable_pthreads=ON
  echo "$out/windows-x64/prefix"
  exit 0
fi

# --- One target ---------------------------------------------------------------------

declare -A result digest seconds
run_env=()

configure_target() {
  local t=$1 b=$2
  # The toolchain and the options of each target are its preset's
  # (CMakePresets.json); the folder is the preset's too.
  local args=(--preset "$t")
  run_env=()
  case $t in
    i686) ;;
    aarch64 | armhf)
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
        -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DCMAKE_SHARED_LINKER_FLAGS=-stdlib=libc++ ;;
    portable-items) args+=(-DVELMORA_PORTABLE_ITEMS=ON) ;;
  esac
  env "${run_env[@]}" cmake "${args[@]}" -B "$b" >"$b.configure.log" 2>&1 ||
    { tail -n 30 "$b.configure.log"; return 1; }
  if [ "$t" = portable-items ]; then
    # The twin alone: the option reaches the library's own objects (their
    # compile lines), and the fast path's file is not among them. The suite
    # checks the same from inside (Items.TheLibraryHoldsTheBuildTheConfigurationAskedFor).
    local lines
    lines=$(grep -A3 '^build CMakeFiles/velmora_core.dir/src/frame/creators.cpp.o:' "$b/build.ninja" | grep '^ *DEFINES')
    if [[ $lines != *-DVELMORA_PORTABLE_ITEMS=1* ]] || grep -q 'velmora_core.dir/src/frame/items.cpp.o' "$b/build.ninja"; then
      echo "portable-items: the library's objects are not built as the portable twin alone"
      return 1
    fi
  fi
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

# The same program built natively (preset native, which scripts/web.sh builds
# too): the digest every target must reproduce.
native=$top/build/native
cmake --preset native >"$out/native.configure.log" 2>&1 || { tail -n 30 "$out/native.configure.log"; exit 1; }
cmake --build "$native" --target velmora_digest >"$out/native.build.log" 2>&1 ||
  { tail -n 30 "$out/native.build.log"; exit 1; }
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

# --- Releases of the targets ------------------------------------------------------

# Builds the packages of a target's Debian architecture with CPack (its
# "-package" preset; "native" is the machine's own, into $out/native-pkg) and
# checks them: their architecture and Multi-Arch fields, the library of that
# machine in /usr/lib/TRIPLET, and lintian with no tag suppressed.
package_target() {
  local t=$1 arch=$2 machine=$3 triplet=$4 b=$out/$1/pkg preset=$1-package start=$SECONDS
  [ "$t" = native ] && { b=$out/native-pkg; preset=package; }
  result[$t-deb]="failed"
  digest[$t-deb]="-"
  rm -rf "$b"
  mkdir -p "$(dirname "$b")"
  if cmake --preset "$preset" -B "$b" >"$b.configure.log" 2>&1 &&
     cmake --build "$b" -j "$jobs" >"$b.build.log" 2>&1 &&
     (cd "$b" && cpack -G DEB -B "$b/deb") >"$b.cpack.log" 2>&1; then
    local ok=yes n=0 deb name want
    for deb in "$b"/deb/*.deb; do
      n=$((n + 1))
      name=$(dpkg-deb -f "$deb" Package)
      [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || { echo "$deb: not $arch"; ok=no; }
      want=same
      [ "$name" = velmora-tools ] && want=foreign
      [ "$(dpkg-deb -f "$deb" Multi-Arch)" = "$want" ] || { echo "$deb: not Multi-Arch: $want"; ok=no; }
    done
    ((n == 3)) || { echo "$t: $n packages, not 3"; ok=no; }
    local lib
    rm -rf "$b/root" && mkdir -p "$b/root"
    for deb in "$b"/deb/libvelmora1_*.deb; do dpkg-deb -x "$deb" "$b/root"; done
    lib=$b/root/usr/lib/$triplet/libvelmora.so.1.0.0
    if [ ! -f "$lib" ] || ! file -b "$lib" | grep -q "$machine"; then
      echo "$t: no $machine library in /usr/lib/$triplet: $(cd "$b/root" && find . -name 'libvelmora.so*')"
      ok=no
    fi
    local report
    report=$(lintian --fail-on error,warning "$b"/deb/*.deb 2>&1) || { echo "$t: lintian:"; echo "$report"; ok=no; }
    # Built from the preset alone, without dpkg-buildflags: the hardening is CMake's own.
    report=$(lintian --tags hardening-no-relro,hardening-no-bindnow,hardening-no-fortify-functions,no-symbols-control-file \
      --fail-on error,warning,info "$b"/deb/*.deb 2>&1) || { echo "$t: lintian:"; echo "$report"; ok=no; }
    [ "$ok" = yes ] && result[$t-deb]="$n packages, $arch"
  else
    tail -n 30 "$b.cpack.log" "$b.build.log" "$b.configure.log" 2>/dev/null || true
  fi
  seconds[$t-deb]=$((SECONDS - start))
}

# The amd64 and arm64 libvelmora1 and libvelmora-dev unpacked side by side:
# every path they share holds the same bytes (what dpkg requires of
# Multi-Arch: same packages), and a program cross-built for arm64 through
# pkg-config against that root runs under qemu on the arm64 library.
package_version() { sed -n 's/^VELMORA_PACKAGE_VERSION:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null; }

# $1 is the build folder of the amd64 packages.
coinstall() {
  local start=$SECONDS w=$out/coinstall ok=yes amd64=$1
  result[coinstall]="failed"
  digest[coinstall]="-"
  rm -rf "$w" && mkdir -p "$w/root"
  local p a deb f v64 varm
  # Of the same version (a tree changed between the two builds is not).
  v64=$(sed -n 's/^VELMORA_PACKAGE_VERSION:INTERNAL=//p' "$amd64/CMakeCache.txt" 2>/dev/null)
  varm=$(sed -n 's/^VELMORA_PACKAGE_VERSION:INTERNAL=//p' "$out/aarch64/pkg/CMakeCache.txt" 2>/dev/null)
  if [ "$v64" != "$varm" ]; then
    echo "coinstall: the amd64 packages are ${v64:-missing}, the arm64 ones ${varm:-missing} (the tree changed meanwhile?)"
    seconds[coinstall]=$((SECONDS - start))
    return 0
  fi
  for p in libvelmora1 libvelmora-dev; do
    for a in amd64 arm64; do
      if [ $a = amd64 ]; then deb=$amd64/deb; else deb=$out/aarch64/pkg/deb; fi
      deb=$(find "$deb" -maxdepth 1 -name "${p}_${v64}_$a.deb" | head -n 1)
      [ -n "$deb" ] || { echo "coinstall: no $p for $a"; seconds[coinstall]=$((SECONDS - start)); return 0; }
      mkdir -p "$w/$p-$a" && dpkg-deb -x "$deb" "$w/$p-$a" && dpkg-deb -x "$deb" "$w/root"
      dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort >"$w/$p-$a.files"
    done
    while read -r f; do
      cmp -s "$w/$p-amd64/$f" "$w/$p-arm64/$f" || { echo "coinstall: $p amd64 and arm64 differ in $f"; ok=no; }
    done < <(LC_ALL=C comm -12 "$w/$p-amd64.files" "$w/$p-arm64.files")
  done
  local flags
  flags=$(PKG_CONFIG_SYSROOT_DIR="$w/root" PKG_CONFIG_LIBDIR="$w/root/usr/lib/aarch64-linux-gnu/pkgconfig" \
    pkg-config --cflags --libs velmora) || ok=no
  # shellcheck disable=SC2086  # the flags are words
  if aarch64-linux-gnu-gcc -std=c99 -Wall -Wextra -Werror examples/roundtrip.c -o "$w/roundtrip" $flags \
       >"$w/roundtrip.out" 2>&1 && file -b "$w/roundtrip" | grep -q aarch64 &&
     LD_LIBRARY_PATH="$w/root/usr/lib/aarch64-linux-gnu" qemu-aarch64 "$w/roundtrip" >>"$w/roundtrip.out" 2>&1; then
    :
  else
    echo "coinstall: the arm64 program (flags: $flags) did not build or run:"
    cat "$w/roundtrip.out"
    ok=no
  fi
  # The amd64 half of the same root serves a native program as well.
  flags=$(PKG_CONFIG_SYSROOT_DIR="$w/root" PKG_CONFIG_LIBDIR="$w/root/usr/lib/x86_64-linux-gnu/pkgconfig" \
    pkg-config --cflags --libs velmora) || ok=no
  # shellcheck disable=SC2086
  cc -std=c99 examples/roundtrip.c -o "$w/roundtrip-amd64" $flags &&
    LD_LIBRARY_PATH="$w/root/usr/lib/x86_64-linux-gnu" "$w/roundtrip-amd64" >/dev/null ||
    { echo "coinstall: the amd64 program did not build or run"; ok=no; }
  [ "$ok" = yes ] && result[coinstall]="amd64 + arm64 co-installed"
  seconds[coinstall]=$((SECONDS - start))
}

# The Windows ZIP, built by CPack from a Release build, unpacked into an empty
# folder and used from there alone: its one top folder, the program under
# wine in a fresh prefix (no WINEPATH: every DLL must be in the ZIP) finding
# its page, the example built with the compile line of README-windows.txt,
# and C and C++ programs built against the unpacked tree with find_package
# and with pkg-config.
windows_zip() {
  local start=$SECONDS b=$out/windows-x64/pkg w=$out/windows-x64/zip ok=yes
  result[windows-zip]="failed"
  digest[windows-zip]="-"
  rm -rf "$b" "$w" && mkdir -p "$w"
  # The ZIP holds the page: built first when build/web has none, and copied
  # while no scripts/web.sh writes it.
  if [ ! -f "$top/build/web/index.html" ]; then
    echo "windows-zip: the ZIP holds the page and build/web/index.html is missing: scripts/web.sh builds it"
    if ! "$top/scripts/web.sh" >"$w/web.log" 2>&1; then
      tail -n 30 "$w/web.log"
      echo "windows-zip: scripts/web.sh did not build the page"
      seconds[windows-zip]=$((SECONDS - start))
      return 0
    fi
  fi
  mkdir -p "$w/web" && flock "$top/build/.web.lock" cp "$top/build/web/index.html" "$w/web/"
  if ! { cmake --preset windows-x64-package -B "$b" -DVELMORA_WEB_DIR="$w/web" >"$b.configure.log" 2>&1 &&
         cmake --build "$b" -j "$jobs" >"$b.build.log" 2>&1 &&
         (cd "$b" && cpack -G ZIP -B "$b/zip") >"$b.cpack.log" 2>&1; }; then
    tail -n 30 "$b.cpack.log" "$b.build.log" "$b.configure.log" 2>/dev/null || true
    seconds[windows-zip]=$((SECONDS - start))
    return 0
  fi
  local zip version d f dll
  version=$(sed -n 's/^VELMORA_PACKAGE_VERSION:INTERNAL=//p' "$b/CMakeCache.txt")
  zip=$out/velmora-$version-windows-x64.zip
  cp "$b/zip/velmora-$version-windows-x64.zip" "$zip"
  mkdir -p "$w/unpacked" && (cd "$w/unpacked" && unzip -q "$zip")
  # One folder, named as the ZIP.
  d=$w/unpacked/velmora-$version-windows-x64
  local top_entries
  top_entries=$(find "$w/unpacked" -mindepth 1 -maxdepth 1 -printf '%f ')
  [ "$top_entries" = "velmora-$version-windows-x64 " ] ||
    { echo "windows-zip: unpacks to $top_entries, not one folder velmora-$version-windows-x64"; ok=no; }
  for f in bin/velmora.dll bin/velmora.exe bin/libcjson.dll bin/libgcc_s_seh-1.dll bin/libstdc++-6.dll \
           bin/libwinpthread-1.dll lib/libvelmora.dll.a lib/velmora.def include/velmora.h include/velmora.hpp \
           include/velmora/messages.hpp lib/cmake/velmora/velmoraConfig.cmake lib/pkgconfig/velmora.pc \
           web/index.html examples/roundtrip.c LICENSE README-windows.txt; do
    [ -f "$d/$f" ] || { echo "windows-zip: no $f"; ok=no; }
  done
  # Nothing of a Debian system: no doc files, man page or bash completion.
  [ ! -e "$d/share" ] || { echo "windows-zip: holds $(cd "$d" && find share -type f)"; ok=no; }
  # Every DLL that the program and the DLLs import is in bin/ or is Windows' own.
  for dll in $(x86_64-w64-mingw32-objdump -p "$d"/bin/*.exe "$d"/bin/*.dll | sed -n 's/^\tDLL Name: //p' | sort -u); do
    [ -f "$d/bin/$dll" ] || [[ ${dll,,} =~ ^(kernel32|msvcrt|user32|advapi32|ws2_32|bcrypt|ntdll)\.dll$ ]] ||
      [[ ${dll,,} == api-ms-win-* ]] || { echo "windows-zip: $dll is imported but not in bin/"; ok=no; }
  done
  # A fresh prefix and no WINEPATH: the unpacked folder alone.
  local wenv=(WINEPREFIX="$w/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
  env "${wenv[@]}" /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  env "${wenv[@]}" /usr/lib/wine/wineserver64 -w
  local got
  got=$(cd "$d/bin" && env "${wenv[@]}" /usr/lib/wine/wine64 ./velmora.exe --version 2>&1 | tr -d '\r') || true
  [[ $got == *velmora.dll* ]] || { echo "windows-zip: velmora.exe --version says: ${got:-nothing}"; ok=no; }
  # The page beside the program, as wine names the unpacked folder.
  got=$(cd "$d/bin" && env "${wenv[@]}" /usr/lib/wine/wine64 ./velmora.exe web 2>&1 | tr -d '\r') || true
  [ "$got" = "Z:${d//\//\\}\\web\\index.html" ] || { echo "windows-zip: velmora.exe web says: ${got:-nothing}"; ok=no; }
  # The example, built with the one compile line README-windows.txt gives
  # (MinGW-w64's gcc on Windows is the cross compiler here), and run.
  local line
  line=$(tr -d '\r' <"$d/README-windows.txt" | grep '^gcc ' || true)
  read -r -a line <<<"${line//\\//}"
  if [ ${#line[@]} -gt 1 ] && (cd "$d" && x86_64-w64-mingw32-gcc-posix "${line[@]:1}" -Wall -Wextra -Werror) >"$w/example.log" 2>&1 &&
     (cd "$d/bin" && env "${wenv[@]}" /usr/lib/wine/wine64 ../roundtrip.exe) >>"$w/example.log" 2>&1; then
    :
  else
    echo "windows-zip: the compile line of README-windows.txt (${line[*]:-none}) did not build or run the example:"
    cat "$w/example.log"
    ok=no
  fi
  local doc='{"Header":{"Version":65536,"Type":0,"Cmd":4099,"SeqNo":42,"Name":"operator","Pwd":"secret"},"Parameter":{"RealPlayReq":[{"Channel":1,"StreamType":0},{"Channel":2,"StreamType":1}]}}'
  printf '%s\n' "$doc" >"$d/m.json"
  (cd "$d/bin" && env "${wenv[@]}" /usr/lib/wine/wine64 ./velmora.exe decode --format raw ../m.json >"$d/m.bin" &&
   env "${wenv[@]}" /usr/lib/wine/wine64 ./velmora.exe encode ../m.bin | tr -d '\r' >"$d/back.json") || true
  [ "$(cat "$d/back.json" 2>/dev/null)" = "$doc" ] ||
    { echo "windows-zip: decode and encode under wine gave: $(head -c 300 "$d/back.json" 2>/dev/null)"; ok=no; }
  # Programs built against the unpacked tree, found by CMake and by pkg-config.
  mkdir -p "$w/consumer"
  cat >"$w/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(consumer C CXX)
find_package(velmora REQUIRED)
if(NOT velmora_DIR MATCHES "^${ROOT}/")
  message(FATAL_ERROR "velmora found outside the unpacked ZIP: ${velmora_DIR}")
endif()
add_executable(roundtrip ${EXAMPLES}/roundtrip.c)
target_link_libraries(roundtrip PRIVATE velmora::velmora)
add_executable(roundtrip_cpp ${EXAMPLES}/roundtrip.cpp)
target_compile_features(roundtrip_cpp PRIVATE cxx_std_17)
target_link_libraries(roundtrip_cpp PRIVATE velmora::velmora)
CMAKE
  local flags
  flags=$(PKG_CONFIG_LIBDIR="$d/lib/pkgconfig" pkg-config --cflags --libs velmora) || ok=no
  # shellcheck disable=SC2086  # the flags are words
  if cmake -S "$w/consumer" -B "$w/consumer/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
       -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/windows-x64.cmake" -DVELMORA_TARGET_PREFIX="$d" \
       -DROOT="$d" -DEXAMPLES="$top/examples" >"$w/consumer.log" 2>&1 &&
     cmake --build "$w/consumer/build" >>"$w/consumer.log" 2>&1 &&
     x86_64-w64-mingw32-gcc-posix -std=c99 -Wall -Wextra -Werror examples/roundtrip.c -o "$w/roundtrip-pc.exe" \
       $flags >>"$w/consumer.log" 2>&1 &&
     x86_64-w64-mingw32-g++-posix -std=c++17 -Wall -Wextra -Werror examples/roundtrip.cpp \
       -o "$w/roundtrip-pc-cpp.exe" $flags >>"$w/consumer.log" 2>&1; then
    # Beside their DLLs' folder, through PATH as the README-windows.txt says.
    for f in "$w/consumer/build/roundtrip.exe" "$w/consumer/build/roundtrip_cpp.exe" "$w/roundtrip-pc.exe" \
             "$w/roundtrip-pc-cpp.exe"; do
      env "${wenv[@]}" "WINEPATH=Z:${d//\//\\}\\bin" /usr/lib/wine/wine64 "$f" >"$f.out" 2>&1 ||
        { echo "windows-zip: $f failed:"; cat "$f.out"; ok=no; }
    done
  else
    echo "windows-zip: the programs against the ZIP did not build (pkg-config flags: $flags):"
    tail -n 30 "$w/consumer.log"
    ok=no
  fi
  [ "$ok" = yes ] && result[windows-zip]="${zip##*/}"
  seconds[windows-zip]=$((SECONDS - start))
}

# One target and its release: a leg, run in a process of its own that leaves
# its rows in $out/LEG.rows for the table.
leg() {
  local t=$1 r rows=()
  echo "== $t"
  run_target "$t"
  rows+=("$t")
  case $t in
    i686) package_target i686 i386 "Intel 80386" i386-linux-gnu; rows+=(i686-deb) ;;
    aarch64)
      package_target aarch64 arm64 "ARM aarch64" aarch64-linux-gnu
      rows+=(aarch64-deb)
      # The amd64 packages scripts/package.sh built (CI's package step) when
      # they are of this version; built here otherwise.
      local amd64=$top/build/pkg
      if [ "$(package_version "$amd64")" != "$(package_version "$out/aarch64/pkg")" ] ||
         ! compgen -G "$amd64/deb/libvelmora1_*_amd64.deb" >/dev/null; then
        package_target native "$(dpkg --print-architecture)" x86-64 x86_64-linux-gnu
        amd64=$out/native-pkg
        rows+=(native-deb)
      fi
      coinstall "$amd64"
      rows+=(coinstall) ;;
    armhf) package_target armhf armhf "ARM, EABI5" arm-linux-gnueabihf; rows+=(armhf-deb) ;;
    windows-x64) windows_zip; rows+=(windows-zip) ;;
  esac
  for r in "${rows[@]}"; do
    printf 'rows+=(%q) result[%q]=%q digest[%q]=%q seconds[%q]=%q\n' "$r" "$r" "${result[$r]}" "$r" "${digest[$r]}" \
      "$r" "${seconds[$r]}"
  done >"$out/$t.rows"
  # CI keeps nothing for a later run: the leg's trees go once its rows are
  # written (the Windows leg's two wine prefixes alone are 2 GB).
  [ "${CI:-}" != true ] || rm -rf "${out:?}/$t"
}

# PLATFORM_LEGS (default 2) legs side by side: the emulated suites (qemu,
# wine) and the single-threaded steps (configure, link, cpack, lintian, the
# wine prefix's boot) of one leave cores idle that another's build fills.
# Each leg's output is shown whole when it ends.
legs=${PLATFORM_LEGS:-2}
rows=()
show_leg() { cat "$out/$1.log"; }
for t in "${targets[@]}"; do
  rm -f "$out/$t.rows"
  while (($(jobs -rp | wc -l) >= legs)); do wait -n || true; done
  echo "platforms: $t started"
  leg "$t" >"$out/$t.log" 2>&1 &
done
wait
for t in "${targets[@]}"; do
  show_leg "$t"
  if [ -f "$out/$t.rows" ]; then
    # shellcheck disable=SC1090  # written by leg above
    source "$out/$t.rows"
  else
    rows+=("$t") result[$t]="its leg stopped early" digest[$t]="-" seconds[$t]="-"
  fi
done

status=0
echo
printf '%-16s %-28s %-10s %s\n' target tests digest time
for r in "${rows[@]}"; do
  printf '%-16s %-28s %-10s %s s\n' "$r" "${result[$r]}" "${digest[$r]}" "${seconds[$r]}"
  case ${result[$r]} in
    *" passed, 0 failed" | *" packages, "* | *" co-installed" | *.zip) ;;
    *) status=1 ;;
  esac
  # A release row has no digest of its own.
  [[ $r == *-deb || $r == coinstall || $r == windows-zip ]] || [ "${digest[$r]}" = same ] || status=1
done
exit $status
