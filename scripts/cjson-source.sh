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
# across all of them, and a DIR already unpacked is taken as it is.
set -euo pipefail
dir=${1:?usage: cjson-source.sh DIR}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ -f "$dir/src/cJSON.c" ]; then
  echo "$dir/src"
  exit 0
fi

lock=/tmp/velmora-cjson-source.lock
exec 9>>"$lock"
flock 9

version=$(dpkg-query -W -f='${Version}' libcjson-dev:amd64 2>/dev/null ||
          dpkg-query -W -f='${Version}' libcjson-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq libcjson-dev >/dev/null
  version=$(dpkg-query -W -f='${Version}' libcjson-dev)
fi
list=/etc/apt/sources.list.d/velmora-deb-src.sources
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
else
  list=/etc/apt/sources.list.d/velmora-deb-src.list
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$list" >/dev/null
fi
restore() {
  $sudo rm -f "$list"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true
}
trap restore EXIT
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
rm -rf "$dir/fetch" "$dir/src"
mkdir -p "$dir/fetch"
(cd "$dir/fetch" && apt-get source -qq --download-only "cjson=$version" >fetch.log 2>&1 &&
  dpkg-source --no-check -x ./*.dsc "$dir/src" >/dev/null)
rm -rf "$dir/fetch"
echo "$dir/src"
