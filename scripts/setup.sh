#!/usr/bin/env bash
# Installs the Debian packages the build and the checks need, when they are
# missing: clang with its sanitizer and libFuzzer runtimes (libclang-rt-14-dev)
# and llvm (llvm-symbolizer for the reports, llvm-profdata and llvm-cov for
# scripts/coverage.sh) serve scripts/check.sh and scripts/coverage.sh; lintian
# checks the packages in scripts/package.sh.
#
#   scripts/setup.sh [PACKAGE...]   also the given packages (the other scripts'
#                                   own needs: cross compilers, wine, abidiff)
#
# A name with an architecture (libcjson-dev:arm64) enables that architecture
# first. A library package without one counts only in the machine's own
# architecture (another one's development files do not build this one's
# programs). Runs as root, or through sudo otherwise; waits up to 10 minutes
# for another apt or dpkg run to release its lock.
set -euo pipefail
packages=(cmake ninja-build g++ gcc pkg-config libcjson-dev libcli11-dev libgtest-dev binutils
          libbenchmark-dev python3 dpkg-dev file clang libclang-rt-14-dev llvm clang-format lintian git "$@")
arch=$(dpkg --print-architecture)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
lock=(-o DPkg::Lock::Timeout=600)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
update=no
for p in "${packages[@]}"; do
  if [[ $p == *:* ]]; then
    a=${p##*:}
    if [ "$a" != "$arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$a"; then
      # dpkg has no lock timeout of its own: retry for as long as apt-get waits.
      for ((try = 0; ; ++try)); do
        $sudo dpkg --add-architecture "$a" 2>/dev/null && break
        ((try < 120)) || { echo "setup.sh: dpkg --add-architecture $a failed (the dpkg lock held?)" >&2; exit 1; }
        sleep 5
      done
      update=yes
    fi
    installed "$p" || missing+=("$p")
  else
    # An architecture-independent package has no ":arch" name.
    installed "$p:$arch" || installed "$p:all" || missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  update=yes
fi
if [ "$update" = yes ]; then
  $sudo apt-get "${lock[@]}" update -qq
fi
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -qq "${missing[@]}" >/dev/null ||
    { echo "setup.sh: apt-get could not install: ${missing[*]}" >&2; exit 1; }
fi
