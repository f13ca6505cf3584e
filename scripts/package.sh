#!/usr/bin/env bash
# Builds the Debian packages with CPack, with Debian's hardening flags, twice:
# in build/pkg and again in build/pkg-again, and requires the two builds to
# give the same bytes for every package. Then checks their control fields
# (Multi-Arch, the cJSON bounds, the symbols file against the library's
# exports) and contents, runs lintian on them (errors and warnings fail; no
# tag is suppressed), unpacks them into a scratch root and builds and runs
# the C and C++ examples against that root through pkg-config, and a CMake
# program through find_package.
#
# The packages are libvelmora1, libvelmora-dev, velmora-tools (the
# command-line program and its man page), python3-velmora (the Python
# package, which the scratch root's Python imports), velmora-web (the
# inspector page; built first with scripts/web.sh when build/web has none)
# and velmora-wireshark (the Wireshark plugin, which tshark loads from the
# scratch root). Every link of an installed document must resolve inside the
# packages. A tree with uncommitted changes gives packages versioned
# VERSION+dirty.
#
# A new package: a line in the table below, its expected contents, and its
# component in cmake/Packaging.cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh python3-dev pybind11-dev python3-numpy libwireshark-dev libglib2.0-dev tshark util-linux

fail() { echo "package.sh: $*" >&2; exit 1; }

# Every date inside the packages is the last commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || fail "not a git checkout: no commit date for SOURCE_DATE_EPOCH"
export SOURCE_DATE_EPOCH
# Debian's build flags with every hardening feature (bind-now among them);
# CMake takes no CPPFLAGS, so the preprocessor's (fortify) go with the others.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS

# The packages: name, Architecture ("any" is the build's) and Multi-Arch.
packages=(libvelmora1 libvelmora-dev velmora-tools python3-velmora velmora-web velmora-wireshark)
declare -A arch=([libvelmora1]=any [libvelmora-dev]=any [velmora-tools]=any [python3-velmora]=any [velmora-web]=all
  [velmora-wireshark]=any)
declare -A multiarch=([libvelmora1]=same [libvelmora-dev]=same [velmora-tools]=foreign [python3-velmora]=no
  [velmora-web]=foreign [velmora-wireshark]=same)

# velmora-web holds the page scripts/web.sh builds into build/web, built
# here when it is missing; a copy of it, taken while no scripts/web.sh
# writes build/web, serves both builds.
if [ ! -f build/web/index.html ]; then
  echo "package.sh: velmora-web needs the page and build/web/index.html is missing: scripts/web.sh builds it"
  ./scripts/web.sh || fail "velmora-web: scripts/web.sh did not build the page (build/web/index.html)"
fi
rm -rf build/pkg-web && mkdir -p build/pkg-web
flock build/.web.lock cp build/web/index.html build/pkg-web/
web=(-DVELMORA_WEB_DIR="$PWD/build/pkg-web")

# The flags are read when the build folder is configured first: start afresh.
build_debs() {
  rm -rf "$1"
  # The Python modules are linked as installed (no RPATH into the build
  # folder, whose name would differ between the two builds).
  cmake --preset package -B "$1" "${web[@]}" -DVELMORA_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 \
    -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON -DVELMORA_BUILD_WIRESHARK=ON >/dev/null
  cmake --build "$1"
  # CPack's log (with its warning that the two maintainer scripts it is told
  # not to add do not exist; cmake/Packaging.cmake) is shown on a failure.
  (cd "$1" && cpack -G DEB -B "$PWD/deb" >cpack.log 2>&1) || { cat "$1/cpack.log"; fail "cpack failed in $1"; }
}
build=build/pkg
again=build/pkg-again
build_debs "$build"
build_debs "$again"
# Byte-identical rebuilds: the build folder and the time of the build leave
# no trace (-ffile-prefix-map, SOURCE_DATE_EPOCH, gzip -n).
differ=()
for d in "$build"/deb/*.deb; do
  cmp -s "$d" "$again/deb/${d##*/}" || differ+=("${d##*/}")
done
if ((${#differ[@]})); then
  for d in "${differ[@]}"; do
    mkdir -p "$build/differ/${d%.deb}"/{1,2}
    dpkg-deb -R "$build/deb/$d" "$build/differ/${d%.deb}/1"
    dpkg-deb -R "$again/deb/$d" "$build/differ/${d%.deb}/2"
    diff -r "$build/differ/${d%.deb}/1" "$build/differ/${d%.deb}/2" | head -n 20 || true
  done
  fail "two builds of the same commit differ: ${differ[*]}"
fi

version=$(sed -n 's/^VELMORA_PACKAGE_VERSION:INTERNAL=//p' "$build/CMakeCache.txt")
[[ $version == *+dirty ]] && echo "package.sh: the tree has uncommitted changes; the packages are $version"
libdir=usr/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")

deb() {
  local a=${arch[$1]}
  [ "$a" = any ] && a=$(dpkg --print-architecture)
  echo "$build/deb/$1_${version}_$a.deb"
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
./usr/include/velmora/base.hpp
./usr/include/velmora/catalogue.hpp
./usr/include/velmora/enums.hpp
./usr/include/velmora/messages.hpp
./usr/include/velmora/model.hpp
./usr/include/velmora/print.hpp
./usr/include/velmora/views.hpp
./usr/include/velmora/words.hpp
./usr/share/doc/libvelmora-dev/README.md
./usr/share/doc/libvelmora-dev/changelog.gz
./usr/share/doc/libvelmora-dev/copyright
./usr/share/doc/libvelmora-dev/docs/ARCHITECTURE.md
./usr/share/doc/libvelmora-dev/docs/messages.md
./usr/share/doc/libvelmora-dev/docs/performance.md
./usr/share/doc/libvelmora-dev/docs/web-inspector.png
./usr/share/doc/libvelmora-dev/docs/wireshark-details.png
./usr/share/doc/libvelmora-dev/examples/python/capture_report.png"
# cJSON bounded to the series whose item layout the fast path is built on,
# in the library and in the program and the plugin that hold its code.
for p in libvelmora1 velmora-tools velmora-wireshark; do
  expect_depends "$p" "libcjson1 (>= 1.7.15)"
  expect_depends "$p" "libcjson1 (<< 1.8)"
done
# Each bound named once: no package twice with the same relation.
for p in "${packages[@]}"; do
  twice=$(dpkg-deb -f "$(deb "$p")" Depends | tr ',' '\n' | sed -E 's/^ *([^ ]+) *(\(([<>=]+))?.*/\1 \3/' | sort | uniq -d)
  [ -z "$twice" ] || fail "$p names a bound twice in Depends: $(dpkg-deb -f "$(deb "$p")" Depends)"
done
[ "$(dpkg-deb -f "$(deb libvelmora-dev)" Depends)" = "libvelmora1 (= $version)" ] ||
  fail "libvelmora-dev depends on more than libvelmora1 (= $version)"
for p in "${packages[@]}"; do
  [ "$(dpkg-deb -f "$(deb "$p")" Multi-Arch)" = "${multiarch[$p]}" ] || fail "$p is not Multi-Arch: ${multiarch[$p]}"
  [ "${arch[$p]}" = any ] || [ "$(dpkg-deb -f "$(deb "$p")" Architecture)" = "${arch[$p]}" ] ||
    fail "$p is not Architecture: ${arch[$p]}"
done
control=$(dpkg-deb --ctrl-tarfile "$(deb libvelmora1)" | tar -t | LC_ALL=C sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums ./shlibs ./symbols ./triggers " ] ||
  fail "libvelmora1's control files are $control (no maintainer script: the trigger runs ldconfig)"
dpkg-deb --ctrl-tarfile "$(deb libvelmora1)" | tar -xO ./triggers | grep -qx 'activate-noawait ldconfig' ||
  fail "libvelmora1 has no ldconfig trigger"
# The symbols file names exactly the functions the library exports.
exported=$(nm -D --defined-only "$build/libvelmora.so.1" | awk '$2 == "T" { print $3 }' | LC_ALL=C sort)
listed=$(dpkg-deb --ctrl-tarfile "$(deb libvelmora1)" | tar -xO ./symbols | sed -n 's/^ \([A-Za-z_]*\)@Base .*/\1/p' |
  LC_ALL=C sort)
[ "$exported" = "$listed" ] || fail "the symbols file lists"$'\n'"$listed"$'\n'"the library exports"$'\n'"$exported"
expect_contents velmora-tools "./usr/bin/velmora
./usr/share/bash-completion/completions/velmora
./usr/share/doc/velmora-tools/README.md
./usr/share/doc/velmora-tools/changelog.gz
./usr/share/doc/velmora-tools/copyright
./usr/share/doc/velmora-tools/docs/messages.md
./usr/share/doc/velmora-tools/docs/performance.md
./usr/share/doc/velmora-tools/docs/web-inspector.png
./usr/share/doc/velmora-tools/docs/wireshark-details.png
./usr/share/doc/velmora-tools/examples/python/capture_report.png
./usr/share/man/man1/velmora.1.gz"
# The converter is built in: the program loads no libvelmora and says so.
case ", $(dpkg-deb -f "$(deb velmora-tools)" Depends)," in
  *libvelmora*) fail "velmora-tools depends on libvelmora1, which its program does not load" ;;
esac
if readelf -d "$build/bin/velmora" | grep -q 'NEEDED.*libvelmora'; then fail "velmora loads libvelmora"; fi
"$build/bin/velmora" --version | grep -q '^converter: built in' || fail "velmora --version does not say the converter is built in"

# The Python package: its modules, the generated layouts and stubs; the
# conversions load libvelmora1, the capture reader holds the converter.
pydir=./usr/lib/python3/dist-packages/velmora
suffix=$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
expect_contents python3-velmora "$(for f in __init__.py __init__.pyi _capture.py _errors.py _fields.pyi _inspect.py _layouts.py \
  dask.py dtypes.py dtypes.pyi py.typed "_tools$suffix" "_velmora$suffix"; do echo "$pydir/$f"; done)
./usr/share/doc/python3-velmora/changelog.gz
./usr/share/doc/python3-velmora/copyright"
expect_depends python3-velmora "libvelmora1 (= $version)"
expect_depends python3-velmora "python3-numpy"
readelf -d "$build/python/velmora/_velmora$suffix" | grep -q 'NEEDED.*libvelmora.so.1' ||
  fail "the Python conversions do not load libvelmora"

expect_contents velmora-web "./usr/share/doc/velmora-web/changelog.gz
./usr/share/doc/velmora-web/copyright
./usr/share/velmora/web/index.html"

# The plugin where Debian's Wireshark loads plugins from (wireshark.pc's
# plugindir), for the converter built in as in the program.
plugins=$(pkg-config --variable=plugindir wireshark)
release=${plugins##*/}
expect_contents velmora-wireshark ".$plugins/epan/velmora.so
./usr/share/doc/velmora-wireshark/changelog.gz
./usr/share/doc/velmora-wireshark/copyright"
case ", $(dpkg-deb -f "$(deb velmora-wireshark)" Depends)," in
  *libvelmora*) fail "velmora-wireshark depends on libvelmora1, which its plugin does not load" ;;
  *libwireshark*) ;;
  *) fail "velmora-wireshark does not depend on libwireshark" ;;
esac
[ "$(nm -D --defined-only "$build/wireshark/plugins/$release/epan/velmora.so" | awk '{ print $3 }' | LC_ALL=C sort |
  tr '\n' ' ')" = "plugin_register plugin_version plugin_want_major plugin_want_minor " ] ||
  fail "the plugin exports more than what Wireshark looks for"

# Debian's own checker: no error and no warning, and no tag suppressed.
debs=()
for p in "${packages[@]}"; do debs+=("$(deb "$p")"); done
report=$(lintian --fail-on error,warning "${debs[@]}" 2>&1) || fail "lintian:"$'\n'"$report"
# And, at its info level, what every build of the packages must have: relro,
# bind-now, fortified calls, a symbols file.
must=hardening-no-relro,hardening-no-bindnow,hardening-no-fortify-functions,no-symbols-control-file
report=$(lintian --tags "$must" --fail-on error,warning,info "${debs[@]}" 2>&1) || fail "lintian:"$'\n'"$report"

# Unpacked into a scratch root, the packages alone build and run a program.
root=$PWD/$build/root
for p in "${packages[@]}"; do dpkg -x "$(deb "$p")" "$root"; done
# Every relative link of an installed document (outside code) names a file
# of the root.
# shellcheck disable=SC2016  # the backquotes are markdown's
links() { awk '/^```/ { code = !code; next } !code' "$1" | sed -E 's/`[^`]*`//g' | grep -oE '\]\([^) ]+\)' | sed -E 's/^\]\((.*)\)$/\1/' || true; }
while IFS= read -r doc; do
  while IFS= read -r link; do
    case $link in *://* | '#'* | mailto:*) continue ;; esac
    [ -e "$(dirname "$doc")/${link%%#*}" ] || fail "${doc#"$root"} links $link, which no package holds"
  done < <(links "$doc")
done < <(find "$root/usr/share/doc" -name '*.md')
# The program finds the page from where it lies, as installed.
[ "$("$root/usr/bin/velmora" web)" = "$root/usr/share/velmora/web/index.html" ] ||
  fail "the unpacked velmora web does not name the unpacked page: $("$root/usr/bin/velmora" web 2>&1)"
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
# The unpacked Python package imports and converts through the unpacked library.
(cd "$build" && PYTHONPATH="$root/usr/lib/python3/dist-packages" LD_LIBRARY_PATH="$root/$libdir" /usr/bin/python3 -c '
import sys, velmora
assert velmora.__file__.startswith(sys.argv[1]), velmora.__file__
msg = velmora.deserialize(velmora.serialize(velmora.header(0x1003, 0), [{"Channel": 2}]))
assert msg.records["Channel"].tolist() == [2]
assert any(sys.argv[2] in line and "libvelmora.so.1" in line for line in open("/proc/self/maps"))
' "$root/" "$root/$libdir/") || fail "python3-velmora does not work from the unpacked root"
# tshark loads the unpacked plugin (from a personal plugin folder: tshark
# reads none for root, so it runs as nobody there).
home=$PWD/$build/wireshark-home
mkdir -p "$home/.local/lib/wireshark/plugins/$release/epan"
cp "$root$plugins/epan/velmora.so" "$home/.local/lib/wireshark/plugins/$release/epan/"
chmod -R a+rX "$home"
as=()
[ "$(id -u)" -eq 0 ] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as[@]}" env HOME="$home" tshark -G plugins 2>/dev/null | grep -q "^velmora.so[[:space:]]" ||
  fail "tshark does not load the packaged plugin"
echo "package.sh: ${packages[*]} $version built, checked and used"
