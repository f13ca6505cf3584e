#!/usr/bin/env bash
# scripts/setup.sh run against stand-ins for id, sudo, apt-get, dpkg and
# dpkg-query (first on PATH; nothing of the machine is installed or read),
# as root and as a user, with nothing installed, with apt's locks held for a
# while and for good, and with a package apt does not know. The stand-ins
# log each command with the user it ran as; the cases compare the logs.
# Also: scripts/cjson-source.sh against the same stand-ins, and no other
# script installs on its own.
#
#   tests/scripts/setup_test.sh SOURCE_DIR WORK_DIR
# The stand-ins' bodies are written out as they are, unexpanded:
# shellcheck disable=SC2016
set -euo pipefail
top=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
work=$(cd "$work" && pwd)
state=$work/state
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stand_in() { printf '#!/usr/bin/env bash\nstate=%s\n%s\n' "$state" "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }
stand_in id '[ "$1" = -u ] && echo "$FAKE_UID"'
stand_in sudo 'echo "sudo $*" >>"$state/log"; FAKE_UID=0 exec "$@"'
# A held lock is a file in $state/held, named as the lock.
# apt-get source (a user may run it) logs the deb-src entries it finds.
stand_in apt-get '
who=user; [ "$FAKE_UID" = 0 ] && who=root
echo "apt-get $* ($who, DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$state/log"
if [ "$1" = source ]; then
  (cd "$VELMORA_APT_DIR/sources.list.d" && echo "deb-src entries: $(ls velmora-deb-src.* 2>/dev/null)") >>"$state/log"
  [ -e "$state/nosource" ] && { echo "E: Unable to find a source package for cjson" >&2; exit 100; }
  : >cjson_1.7.15-1.dsc
  exit 0
fi
[ "$who" = root ] || { echo "E: Could not open lock file /var/lib/apt/lists/lock - open (13: Permission denied)" >&2; exit 100; }
held() {
  [ -e "$state/held/${1//\//_}" ] || return 0
  echo "E: Could not get lock $1. It is held by process 4242 (apt-get)" >&2
  # apt-get names the dpkg lock twice.
  [ "$1" != /var/lib/dpkg/lock-frontend ] ||
    echo "E: Unable to acquire the dpkg frontend lock ($1), is another process using it?" >&2
  exit 100
}
case $1 in
  update) held /var/lib/apt/lists/lock ;;
  install)
    held /var/lib/dpkg/lock-frontend
    shift
    for p in "$@"; do
      [[ $p == -* ]] && continue
      grep -qx "$p" "$state/unknown" 2>/dev/null && { echo "E: Unable to locate package $p" >&2; exit 100; }
    done
    for p in "$@"; do [[ $p == -* ]] || { [[ $p == *:* ]] && echo "$p" || echo "$p:amd64"; } >>"$state/installed"; done ;;
esac'
stand_in dpkg '
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$state/foreign" 2>/dev/null || true ;;
  --add-architecture)
    who=user; [ "$FAKE_UID" = 0 ] && who=root
    echo "dpkg $* ($who)" >>"$state/log"
    [ "$who" = root ] || { echo "dpkg: error: requested operation requires superuser privilege" >&2; exit 2; }
    [ -e "$state/held/_var_lib_dpkg_lock-frontend" ] &&
      { echo "dpkg: error: dpkg frontend lock was locked by another process with pid 4242" >&2; exit 2; }
    echo "$2" >>"$state/foreign" ;;
  *) exit 2 ;;
esac'
stand_in dpkg-query '
p=${*: -1}
grep -qx "$p" "$state/installed" 2>/dev/null || { [[ $p != *:* ]] && grep -qx "$p:amd64" "$state/installed"; } ||
  exit 1
case $* in *Version*) echo 1.7.15-1 ;; *) echo "install ok installed" ;; esac'
stand_in dpkg-source '
echo "dpkg-source $*" >>"$state/log"
mkdir -p "${*: -1}" && : >"${*: -1}/cJSON.c"'

# Runs setup.sh as UID (0: root) with ARGS; leaves its output in $work/out.
setup() {
  local uid=$1
  shift
  : >"$state/log"
  PATH="$work/bin:$PATH" FAKE_UID=$uid VELMORA_LOCK_POLL=0.1 "$top/scripts/setup.sh" "$@" >"$work/out" 2>&1
}
fresh() { rm -rf "$state" && mkdir -p "$state/held"; }
hold() { : >"$state/held/${1//\//_}"; }
# Releases the lock once the command matching $2 was refused for it (or
# after 30 s): held for a while, however slowly the machine gets there.
release_after_refusal() {
  (for ((i = 0; i < 300; ++i)); do grep -q "$2" "$state/log" 2>/dev/null && break; sleep 0.1; done
   sleep 0.3 && rm -f "$state/held/${1//\//_}") &
}
expect_log() {
  local got
  got=$(cat "$state/log")
  [ "$got" = "$2" ] || fail "$1: the commands run were"$'\n'"$got"$'\n'"expected"$'\n'"$2"
}
expect_out() { grep -qF -- "$2" "$work/out" || fail "$1: no '$2' in what setup.sh said:"$'\n'"$(cat "$work/out")"; }

# The packages setup.sh always wants, in its order, as apt-get is given them.
base=$(sed -n '/^packages=(/,/)/p' "$top/scripts/setup.sh" | tr -d '\n' | sed -E 's/.*\(//; s/"\$@"\).*//; s/ +/ /g; s/ $//')
[ -n "$base" ] || fail "no package list in scripts/setup.sh"
env="(root, DEBIAN_FRONTEND=noninteractive)"

# As a user: sudo for each command that needs root, apt-get never run as the user.
fresh
setup 1000 libcjson-dev:arm64 || fail "as a user: setup.sh failed: $(cat "$work/out")"
expect_log "as a user" "sudo dpkg --add-architecture arm64
dpkg --add-architecture arm64 (root)
sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
apt-get update -qq $env
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $base libcjson-dev:arm64
apt-get install -y -qq $base libcjson-dev:arm64 $env"
# A second run finds everything: no command at all.
setup 1000 libcjson-dev:arm64 || fail "as a user, again: setup.sh failed: $(cat "$work/out")"
expect_log "as a user, everything installed" ""

# As root: the same commands without sudo.
fresh
setup 0 wine64 || fail "as root: setup.sh failed: $(cat "$work/out")"
expect_log "as root" "apt-get update -qq $env
apt-get install -y -qq $base wine64 $env"

# The lists lock (apt-get update's) and dpkg's lock held for a while: each
# call waits for its lock, says which, and goes on.
fresh
hold /var/lib/apt/lists/lock
release_after_refusal /var/lib/apt/lists/lock '^apt-get update'
setup 0 || fail "lists lock held for a while: setup.sh failed: $(cat "$work/out")"
expect_out "lists lock" "another apt or dpkg run holds /var/lib/apt/lists/lock"
[ "$(grep -c '^apt-get update' "$state/log")" -gt 1 ] || fail "lists lock: apt-get update was not tried again"
[ "$(tail -n 1 "$state/log")" = "apt-get install -y -qq $base $env" ] || fail "lists lock: nothing installed after it"
wait
fresh
hold /var/lib/dpkg/lock-frontend
release_after_refusal /var/lib/dpkg/lock-frontend '^dpkg --add-architecture'
setup 1000 libgtest-dev:i386 || fail "dpkg lock held for a while: setup.sh failed: $(cat "$work/out")"
expect_out "dpkg lock" "another apt or dpkg run holds /var/lib/dpkg/lock-frontend"
grep -qx 'dpkg --add-architecture i386 (root)' "$state/log" && grep -q '^apt-get install' "$state/log" ||
  fail "dpkg lock: the architecture or the packages were not added after it"
wait

# A lock held for good, and a package apt does not know: a failure that names it.
for lock in /var/lib/apt/lists/lock /var/lib/dpkg/lock-frontend; do
  fresh
  hold "$lock"
  if VELMORA_LOCK_WAIT=1 setup 0 cmake-extra; then fail "$lock held for good: setup.sh passed"; fi
  expect_out "$lock held for good" "setup.sh: the lock $lock stayed held for 1 s"
done
fresh
echo no-such-package >"$state/unknown"
if setup 0 no-such-package; then fail "an unknown package: setup.sh passed"; fi
expect_out "an unknown package" "Unable to locate package no-such-package"
expect_out "an unknown package" "setup.sh: apt-get could not install:"

# cjson-source.sh: the deb-src entry exists only while apt-get source runs,
# a folder unpacked from the same version serves again, and a failed fetch
# still takes the entry away. Its apt folder is the test's own.
apt=$work/etc/apt
cjson() {
  : >"$state/log"
  PATH="$work/bin:$PATH" FAKE_UID=1000 VELMORA_APT_DIR=$apt "$top/scripts/cjson-source.sh" "$work/cjson" >"$work/out" 2>&1
}
fresh
for p in libcjson-dev dpkg-dev $base; do echo "$p:amd64"; done >"$state/installed"
rm -rf "$work/cjson" "$apt" && mkdir -p "$apt/sources.list.d"
printf 'Types: deb\nURIs: http://deb.example/debian\nSuites: bookworm\nComponents: main\n' >"$apt/sources.list.d/debian.sources"
cjson || fail "cjson-source.sh failed: $(cat "$work/out")"
[ "$(tail -n 1 "$work/out")" = "$work/cjson/src" ] || fail "cjson-source.sh printed: $(cat "$work/out")"
[ -f "$work/cjson/src/cJSON.c" ] && [ "$(cat "$work/cjson/version")" = 1.7.15-1 ] || fail "cjson-source.sh: nothing unpacked"
grep -qx "deb-src entries: velmora-deb-src.sources" "$state/log" || fail "cjson-source.sh: no deb-src entry while fetching: $(cat "$state/log")"
[ "$(ls "$apt/sources.list.d")" = debian.sources ] || fail "cjson-source.sh left: $(ls "$apt/sources.list.d")"
[ "$(grep -c '^apt-get update' "$state/log")" = 2 ] || fail "cjson-source.sh: apt's lists not read again without the entry"
cjson || fail "cjson-source.sh, again: failed: $(cat "$work/out")"
expect_log "cjson-source.sh, unpacked before" ""
rm -rf "$work/cjson" && : >"$state/nosource"
if cjson; then fail "cjson-source.sh passed without a source package"; fi
expect_out "cjson-source.sh without a source" "could not fetch or unpack cjson 1.7.15-1"
[ "$(ls "$apt/sources.list.d")" = debian.sources ] || fail "cjson-source.sh, failed fetch, left: $(ls "$apt/sources.list.d")"

# One installer: no other script runs apt-get update or install, or adds an architecture.
others=$(cd "$top" && grep -lE '^[^#]*(apt-get[^|;#]*(install|update)|dpkg --add-architecture)' scripts/*.sh .ci/run |
  grep -vx scripts/setup.sh || true)
[ -z "$others" ] || fail "scripts installing on their own: $others"

((failures == 0)) && echo "setup.sh: every case passed"
((failures == 0))
