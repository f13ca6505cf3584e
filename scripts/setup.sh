#!/usr/bin/env bash
# Installs the Debian packages the build and the checks need, when they are
# missing: clang with its sanitizer and libFuzzer runtimes (libclang-rt-14-dev)
# and llvm (llvm-symbolizer for the reports, llvm-profdata and llvm-cov for
# scripts/coverage.sh) serve scripts/check.sh and scripts/coverage.sh; lintian
# checks the packages in scripts/package.sh. A library package counts only in
# the machine's own architecture (another one's development files do not
# build this one's programs).
set -euo pipefail
packages=(cmake ninja-build g++ gcc pkg-config libcjson-dev libcli11-dev libgtest-dev binutils
          libbenchmark-dev python3 dpkg-dev file clang libclang-rt-14-dev llvm clang-format lintian)
arch=$(dpkg --print-architecture)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  # An architecture-independent package has no ":arch" name.
  installed "$p:$arch" || installed "$p:all" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
