#!/usr/bin/env bash
# The one installer of the project: installs the Debian packages the build
# and the checks need, when they are missing. clang with its sanitizer and
# libFuzzer runtimes (libclang-rt-14-dev) and llvm (llvm-symbolizer for the
# reports, llvm-profdata and llvm-cov for scripts/coverage.sh) serve
# scripts/check.sh and scripts/coverage.sh; lintian checks the packages in
# scripts/package.sh; shellcheck checks the scripts in scripts/format.sh.
#
#   scripts/setup.sh [PACKAGE...]   also the given packages (the other scripts'
#                                   own needs: cross compilers, wine, abidiff)
#   scripts/setup.sh --update       apt-get update alone, waiting for its lock
#                                   (scripts/cjson-source.sh, after it added a
#                                   source entry)
#
# A name with an architecture (libcjson-dev:arm64) enables that architecture
# first. A library package without one counts only in the machine's own
# architecture (another one's development files do not build this one's
# programs). Runs as root, or through sudo otherwise.
#
# apt-get and dpkg stop at once when another run holds a lock they need
# (apt-get's DPkg::Lock::Timeout covers dpkg's lock, not the lists lock of
# apt-get update nor the archives lock): each call is tried again while a
# lock is held, for up to VELMORA_LOCK_WAIT seconds (default 600, 10
# minutes) every VELMORA_LOCK_POLL seconds (default 5); then it fails naming
# the lock. A package apt cannot install is named too.
set -euo pipefail
update_only=no
if [ "${1:-}" = --update ]; then
  update_only=yes
  shift
  (($# == 0)) || { echo "usage: scripts/setup.sh [--update | PACKAGE...]" >&2; exit 64; }
fi
packages=(cmake ninja-build g++ gcc pkg-config libcjson-dev libcli11-dev libgtest-dev binutils
          libbenchmark-dev python3 dpkg-dev file clang libclang-rt-14-dev llvm clang-format lintian
          shellcheck git "$@")
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
wait_seconds=${VELMORA_LOCK_WAIT:-600}
poll=${VELMORA_LOCK_POLL:-5}

# The locks that apt-get's or dpkg's error output (standard input) says it
# could not get, one a line; nothing for any other failure.
held_lock() {
  sed -n -E \
    -e 's/.*Could not get lock ([^ ]*[^ .]).*/\1/p' \
    -e 's/.*Unable to lock directory ([^ ]*).*/\1/p' \
    -e 's/.*Unable to acquire the dpkg frontend lock \(([^)]*)\).*/\1/p' \
    -e 's/.*dpkg frontend lock (was|is) locked by another process.*/\/var\/lib\/dpkg\/lock-frontend/p' \
    -e 's/.*dpkg status database is locked by another process.*/\/var\/lib\/dpkg\/lock/p'
}

# Runs the command as root; while a lock it needs is held, waits and tries
# again, up to the bound.
as_root_waiting() {
  local deadline=$((SECONDS + wait_seconds)) err lock waited=""
  while :; do
    if err=$("${as_root[@]}" "$@" 2>&1 >/dev/null); then
      [ -z "$err" ] || printf '%s\n' "$err" >&2
      return 0
    fi
    lock=$(held_lock <<<"$err")
    lock=${lock%%$'\n'*}
    if [ -z "$lock" ]; then
      printf '%s\n' "$err" >&2
      return 1
    fi
    if ((SECONDS >= deadline)); then
      printf '%s\n' "$err" >&2
      echo "setup.sh: the lock $lock stayed held for $wait_seconds s; gave up on: $*" >&2
      return 1
    fi
    if [ "$waited" != "$lock" ]; then
      echo "setup.sh: another apt or dpkg run holds $lock; waiting up to $wait_seconds s" >&2
      waited=$lock
    fi
    sleep "$poll"
  done
}
apt_get() { as_root_waiting env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

if [ "$update_only" = yes ]; then
  apt_get update -qq || { echo "setup.sh: apt-get update failed" >&2; exit 1; }
  exit 0
fi

arch=$(dpkg --print-architecture)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# An architecture-independent package has no ":arch" name.
present() { if [[ $1 == *:* ]]; then installed "$1"; else installed "$1:$arch" || installed "$1:all"; fi; }
missing=()
update=no
for p in "${packages[@]}"; do
  if [[ $p == *:* ]]; then
    a=${p##*:}
    if [ "$a" != "$arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$a"; then
      as_root_waiting dpkg --add-architecture "$a" ||
        { echo "setup.sh: dpkg --add-architecture $a failed" >&2; exit 1; }
      update=yes
    fi
  fi
  present "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  update=yes
fi
if [ "$update" = yes ]; then
  apt_get update -qq || { echo "setup.sh: apt-get update failed" >&2; exit 1; }
fi
if ((${#missing[@]})); then
  apt_get install -y -qq "${missing[@]}" || { echo "setup.sh: apt-get could not install: ${missing[*]}" >&2; exit 1; }
  left=()
  for p in "${missing[@]}"; do present "$p" || left+=("$p"); done
  ((${#left[@]} == 0)) || { echo "setup.sh: still not installed after apt-get: ${left[*]}" >&2; exit 1; }
fi
