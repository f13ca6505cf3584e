#!/usr/bin/env bash
# Builds the Debian packages with CPack in build/pkg, with Debian's hardening
# flags, checks their control fields and contents, runs lintian on them
# (errors and warnings fail), unpacks them into a scratch root and builds and
# runs the C example against that root through pkg-config, and a CMake
# program through find_package.
#
# The packages are libvelmora1 and libvelmora-dev, and velmora-tools exactly
# when the command-line program exists (its man page tools/velmora.1).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=build/pkg
# The flags are read when the build folder is configured first: start afresh.
rm -rf "$build"
# Debian's build flags with every hardening feature (bind-now among them);
# CMake takes no CPPFLAGS, so the preprocessor's (fortify) go with the others.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
# velmora-web when scripts/web.sh has built the page.
web=()
[ -f build/web/index.html ] && web=(-DVELMORA_WEB_DIR="$PWD/build/web")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr "${web[@]}" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB -B "$PWD/deb" >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
libdir=usr/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
packages=(libvelmora1 libvelmora-dev)
[ -f tools/velmora.1 ] && packages+=(velmora-tools)
[ ${#web[@]} -gt 0 ] && packages+=(velmora-web)

fail() { echo "package.sh: $*" >&2; exit 1; }

deb() {
  local arch
  arch=$(dpkg --print-architecture)
  [ "$1" = velmora-web ] && arch=all
  echo "$build/deb/$1_${version}_$arch.deb"
}

# Every file and link of a package (directories left out), one per line.
contents() { dpkg-deb -c "$(deb "$1")" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | LC_ALL=C sort; }

expect_contents() {
  local got
  got=$(contents "$1")
  [ "$got" = "$(LC_ALL=C sort <<<"$2")" ] || fail "$1 holds:"$'\n'"$got"$'\n'"expected:"$'\n'"$2"
}

# A Depends entry that matches the pattern $2.
expect_depends() {
  local depends pattern="*, $2,*"
  depends=$(dpkg-deb -f "$(deb "$1")" Depends)
  # shellcheck disable=SC2053  # a pattern on purpose
  [[ ", $depends," == $pattern ]] || fail "$1 depends on '$depends', not on '$2'"
}

# Exactly the expected packages, each with the project's version.
got=$(cd "$build/deb" && printf '%s\n' *.deb | LC_ALL=C sort)
want=$(for p in "${packages[@]}"; do basename "$(deb "$p")"; done | LC_ALL=C sort)
[ "$got" = "$want" ] || fail "built"$'\n'"$got"$'\n'"expected"$'\n'"$want"
for p in "${packages[@]}"; do
  [ "$(dpkg-deb -f "$(deb "$p")" Package Version)" = "Package: $p"$'\n'"Version: $version" ] ||
    fail "$p: wrong name or version"
done

expect_contents libvelmora1 "./$libdir/libvelmora.so.1 -> libvelmora.so.1.0.0
./$libdir/libvelmora.so.1.0.0
./usr/share/doc/libvelmora1/changelog.gz
./usr/share/doc/libvelmora1/copyright"
expect_contents libvelmora-dev "./$libdir/cmake/velmora/velmoraConfig.cmake
./$libdir/cmake/velmora/velmoraConfigVersion.cmake
./$libdir/cmake/velmora/velmoraTargets-release.cmake
./$libdir/cmake/velmora/velmoraTargets.cmake
./$libdir/libvelmora.so -> libvelmora.so.1
./$libdir/pkgconfig/velmora.pc
./usr/include/velmora.h
./usr/include/velmora.hpp
./usr/include/velmora/messages.hpp
./usr/share/doc/libvelmora-dev/ARCHITECTURE.md
./usr/share/doc/libvelmora-dev/README.md
./usr/share/doc/libvelmora-dev/changelog.gz
./usr/share/doc/libvelmora-dev/copyright
./usr/share/doc/libvelmora-dev/messages.md"
expect_depends libvelmora1 "libcjson1*"
[ "$(dpkg-deb -f "$(deb libvelmora-dev)" Depends)" = "libvelmora1 (= $version)" ] ||
  fail "libvelmora-dev depends on more than libvelmora1 (= $version)"
dpkg-deb --ctrl-tarfile "$(deb libvelmora1)" | tar -xO ./triggers | grep -qx 'activate-noawait ldconfig' ||
  fail "libvelmora1 has no ldconfig trigger"
if [ -f tools/velmora.1 ]; then
  expect_contents velmora-tools "./usr/bin/velmora
./usr/share/bash-completion/completions/velmora
./usr/share/doc/velmora-tools/README.md
./usr/share/doc/velmora-tools/changelog.gz
./usr/share/doc/velmora-tools/copyright
./usr/share/doc/velmora-tools/messages.md
./usr/share/man/man1/velmora.1.gz"
  # The converter is built in: the program loads no libvelmora and says so.
  case ", $(dpkg-deb -f "$(deb velmora-tools)" Depends)," in
    *libvelmora*) fail "velmora-tools depends on libvelmora1, which its program does not load" ;;
  esac
  if readelf -d "$build/bin/velmora" | grep -q 'NEEDED.*libvelmora'; then fail "velmora loads libvelmora"; fi
  "$build/bin/velmora" --version | grep -q '^converter: built in' || fail "velmora --version does not say the converter is built in"
fi

if [ ${#web[@]} -gt 0 ]; then
  expect_contents velmora-web "./usr/share/doc/velmora-web/changelog.gz
./usr/share/doc/velmora-web/copyright
./usr/share/velmora/web/index.html"
  [ "$(dpkg-deb -f "$(deb velmora-web)" Architecture)" = all ] || fail "velmora-web is not Architecture: all"
fi

# Debian's own checker: no error and no warning. The one tag overridden, with
# its reason:
#   maintainer-script-empty: libvelmora1's postinst and postrm do nothing on
#     purpose; they stand in for the ones CPack would add, which call ldconfig
#     although the package's trigger does that (cmake/debian/postinst).
debs=()
for p in "${packages[@]}"; do debs+=("$(deb "$p")"); done
report=$(lintian --fail-on error,warning --suppress-tags maintainer-script-empty "${debs[@]}" 2>&1) ||
  fail "lintian:"$'\n'"$report"

# Unpacked into a scratch root, the packages alone build and run a program.
root=$PWD/$build/root
for p in "${packages[@]}"; do dpkg -x "$(deb "$p")" "$root"; done
flags=$(PKG_CONFIG_SYSROOT_DIR="$root" PKG_CONFIG_LIBDIR="$root/$libdir/pkgconfig" \
  pkg-config --cflags --libs velmora)
[[ "$flags" == *"-I$root/usr/include"* && "$flags" == *"-L$root/$libdir"* ]] ||
  fail "pkg-config flags outside the root: $flags"
# shellcheck disable=SC2086  # the flags are words
cc -std=c99 -Wall -Wextra -Werror examples/roundtrip.c -o "$build/roundtrip" $flags
LD_LIBRARY_PATH="$root/$libdir" ldd "$build/roundtrip" | grep -q "libvelmora.so.1 => $root/$libdir/" ||
  fail "the example does not load the unpacked library"
LD_LIBRARY_PATH="$root/$libdir" "$build/roundtrip" >/dev/null
# shellcheck disable=SC2086
c++ -std=c++17 -Wall -Wextra -Werror examples/roundtrip.cpp -o "$build/roundtrip_cpp" $flags
LD_LIBRARY_PATH="$root/$libdir" "$build/roundtrip_cpp" >/dev/null

# The CMake package files find the library where the package put it.
mkdir -p "$build/consumer"
cat >"$build/consumer/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(consumer C)
find_package(velmora REQUIRED)
if(NOT velmora_DIR MATCHES "^${ROOT}/")
  message(FATAL_ERROR "velmora found outside the root: ${velmora_DIR}")
endif()
add_executable(roundtrip ${EXAMPLE})
target_link_libraries(roundtrip PRIVATE velmora::velmora)
EOF
cmake -S "$build/consumer" -B "$build/consumer/build" -G Ninja -DROOT="$root" \
  -DEXAMPLE="$PWD/examples/roundtrip.c" -DCMAKE_PREFIX_PATH="$root/usr" \
  -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF >/dev/null
cmake --build "$build/consumer/build" >/dev/null
LD_LIBRARY_PATH="$root/$libdir" "$build/consumer/build/roundtrip" >/dev/null
echo "package.sh: ${packages[*]} $version built, checked and used"
