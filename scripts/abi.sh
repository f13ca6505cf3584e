#!/usr/bin/env bash
# Guards the ABI of libvelmora.so.1: builds the library with debugging
# information (the "abi" preset, build/abi), describes it with libabigail's
# abidw (the six exported functions and every type of include/velmora.h, the
# records that travel as void* included) and compares that with the committed
# description abi/libvelmora.so.1.xml through abidiff. Any change to an
# exported function or to a public struct's size or layout fails, with
# abidiff's report.
#
# Then checks itself: a copy of the tree with two fields swapped in
# MessageHeader and in the record RealPlayReq_1003 (their offset checks
# swapped with them, so that it builds) must fail the same comparison, with
# both structs in the report.
#
#   scripts/abi.sh            compare, then the self-check
#   scripts/abi.sh --update   rewrite abi/libvelmora.so.1.xml from this tree
#                             (an intended change: see the README's "ABI")
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "abi.sh: $*" >&2; exit 1; }
./scripts/setup.sh abigail-tools
command -v abidw >/dev/null && command -v abidiff >/dev/null || fail "abidw and abidiff (Debian's abigail-tools) are missing"

baseline=abi/libvelmora.so.1.xml
suppressions=abi/public-types.abignore

# The library of the tree $1 built in $2, described into $3.
describe() {
  local src=$1 build=$2 out=$3
  (cd "$src" && cmake --preset abi -B "$build" >"$build.configure.log" 2>&1) ||
    { tail -n 30 "$build.configure.log"; fail "configuring $src failed"; }
  cmake --build "$build" --target velmora >"$build.build.log" 2>&1 ||
    { tail -n 30 "$build.build.log"; fail "building the library of $src failed"; }
  abidw --load-all-types --no-corpus-path --type-id-style hash \
    "$build/libvelmora.so.1" >"$out"
}

# abidiff's status is a bit set: 4 an ABI change, 8 an incompatible one, 1 and
# 2 an error of its own.
compare() {
  abidiff --non-reachable-types --suppressions "$suppressions" --no-added-syms "$1" "$2"
}

mkdir -p build
describe . "$PWD/build/abi" build/abi.xml
if [ "${1:-}" = "--update" ]; then
  cp build/abi.xml "$baseline"
  echo "abi.sh: $baseline rewritten; commit it with the change (and the SONAME, if the change breaks callers)"
  exit 0
fi
[ -f "$baseline" ] || fail "no $baseline: make it with scripts/abi.sh --update"
set +e
report=$(compare "$baseline" build/abi.xml 2>&1)
status=$?
set -e
if ((status != 0)); then
  echo "$report"
  ((status & 3)) && fail "abidiff could not compare (status $status)"
  fail "the ABI of libvelmora.so.1 differs from $baseline (abidiff status $status); see the README's \"ABI\""
fi
echo "abi.sh: libvelmora.so.1 matches $baseline"

# The self-check: a copy of the tree (as it is, uncommitted changes included)
# with MessageHeader's Type and Cmd swapped.
mutant=build/abi-mutant
rm -rf "$mutant" && mkdir -p "$mutant/tree"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && cp --parents -- "$f" "$mutant/tree/"
done
python3 - "$mutant/tree/include/velmora.h" <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
# Two fields swapped, with their offset checks, in a struct of a function's
# signature and in a record (which travels as void*).
swaps = [
    ("    int32_t Type;", "    int32_t Cmd;", "VELMORA_AT(MessageHeader, Type, 4);", "VELMORA_AT(MessageHeader, Cmd, 8);"),
    ("    uint16_t Channel;\n    uint16_t StreamType;\n    uint8_t Reserved[16];\n} RealPlayReq_1003;",
     "    uint16_t StreamType;\n    uint16_t Channel;\n    uint8_t Reserved[16];\n} RealPlayReq_1003;",
     "VELMORA_AT(RealPlayReq_1003, Channel, 0);", "VELMORA_AT(RealPlayReq_1003, StreamType, 2);"),
]
for first, second, check1, check2 in swaps:
    if first.startswith("    int32_t Type;"):
        old = "struct MessageHeader {\n    int32_t Version;"
        at = text.find(old)
        a = text.find(first, at)
        b = text.find(second, at)
        if at < 0 or a < 0 or b < 0:
            sys.exit("abi.sh: MessageHeader is not laid out as the self-check expects; update its pattern")
        la = text[a:text.index("\n", a)]
        lb = text[b:text.index("\n", b)]
        text = text[:a] + lb + "\n" + la + text[b + len(lb):]
    elif first in text:
        text = text.replace(first, second, 1)
    else:
        sys.exit("abi.sh: RealPlayReq_1003 is not laid out as the self-check expects; update its pattern")
    if check1 not in text or check2 not in text:
        sys.exit("abi.sh: the offset checks are not as the self-check expects; update its pattern")
    off1 = check1.rsplit(" ", 1)[1]
    off2 = check2.rsplit(" ", 1)[1]
    text = text.replace(check1, "@1@").replace(check2, "@2@")
    text = text.replace("@1@", check1.rsplit(" ", 1)[0] + " " + off2).replace("@2@", check2.rsplit(" ", 1)[0] + " " + off1)
open(path, "w").write(text)
PY
describe "$mutant/tree" "$PWD/$mutant/build" "$mutant/abi.xml"
set +e
report=$(compare "$baseline" "$mutant/abi.xml" 2>&1)
status=$?
set -e
((status & 3)) && { echo "$report"; fail "abidiff could not compare the self-check's tree (status $status)"; }
((status != 0)) || fail "the self-check's tree, with two fields of MessageHeader swapped, passed the comparison"
for type in MessageHeader RealPlayReq_1003; do
  grep -q "struct $type' .*changed" <<<"$report" || { echo "$report"; fail "abidiff's report on the self-check misses $type"; }
done
echo "abi.sh: a tree with fields of MessageHeader and RealPlayReq_1003 reordered fails the comparison, as it must"
