#!/usr/bin/env bash
# Unpacks the source of the cJSON Debian ships (the version of libcjson-dev,
# with Debian's patches, its security fixes among them, applied as it ships
# them) into DIR and prints the source folder. The builds for targets without
# a Debian libcjson (Windows, WebAssembly) compile it from there.
#
#   scripts/cjson-source.sh DIR
#
# The source comes through a deb-src entry that exists only meanwhile. Several
# scripts may run at once: one lock serialises the entry and apt-get update
# across all of them (which scripts/setup.sh runs, waiting for apt's lock),
# and a DIR already unpacked from the same version is taken as it is.
# VELMORA_APT_DIR (default /etc/apt) is where apt's sources are: the
# installer's test points it at a folder of its own.
set -euo pipefail
dir=${1:?usage: cjson-source.sh DIR}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# dpkg-dev for dpkg-source; the version of cJSON is libcjson-dev's.
"$top/scripts/setup.sh" libcjson-dev dpkg-dev >&2
version=$(dpkg-query -W -f='${Version}' libcjson-dev:"$(dpkg --print-architecture)")
# A folder unpacked before serves as long as Debian's cJSON is the same.
if [ -f "$dir/src/cJSON.c" ] && [ "$(cat "$dir/version" 2>/dev/null)" = "$version" ]; then
  echo "$dir/src"
  exit 0
fi

lock=/tmp/velmora-cjson-source.lock
exec 9>>"$lock"
flock 9
# Another run may have unpacked it meanwhile.
if [ -f "$dir/src/cJSON.c" ] && [ "$(cat "$dir/version" 2>/dev/null)" = "$version" ]; then
  echo "$dir/src"
  exit 0
fi
apt=${VELMORA_APT_DIR:-/etc/apt}
list=$apt/sources.list.d/velmora-deb-src.sources
if [ -f "$apt/sources.list.d/debian.sources" ]; then
  sed -e 's/^Types:.*/Types: deb-src/' "$apt/sources.list.d/debian.sources" | "${sudo[@]}" tee "$list" >/dev/null
else
  list=$apt/sources.list.d/velmora-deb-src.list
  sed -n 's/^deb /deb-src /p' "$apt/sources.list" | "${sudo[@]}" tee "$list" >/dev/null
fi
restore() {
  "${sudo[@]}" rm -f "$list"
  "$top/scripts/setup.sh" --update >&2 || true
}
trap restore EXIT
"$top/scripts/setup.sh" --update >&2
rm -rf "$dir/fetch" "$dir/src" "$dir/version"
mkdir -p "$dir/fetch"
(cd "$dir/fetch" && apt-get source -qq --download-only "cjson=$version" >fetch.log 2>&1 &&
  dpkg-source --no-check -x ./*.dsc "$dir/src" >/dev/null) ||
  { cat "$dir/fetch/fetch.log" >&2; echo "cjson-source.sh: could not fetch or unpack cjson $version" >&2; exit 1; }
rm -rf "$dir/fetch"
echo "$version" >"$dir/version"
echo "$dir/src"
