#!/usr/bin/env bash
# Builds the test suite with clang's source-based coverage (in build/coverage,
# still under ASan and UBSan), runs it, and prints the line and branch
# coverage of every file of src/. Then lists the lines of src/ that no test
# executes: those named in scripts/coverage-exempt.txt are known exceptions;
# any other one is reported and makes the script exit non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=build/coverage
# Atomic counters: the multi-threaded tests would lose counts otherwise, and
# the branch counts derived from them would come out wrong.
flags="-fprofile-instr-generate -fcoverage-mapping -fprofile-update=atomic"
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DVELMORA_BUILD_TESTS=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate -DCMAKE_SHARED_LINKER_FLAGS=-fprofile-instr-generate \
  >/dev/null
cmake --build "$build"
rm -rf "$build/profiles"
# Each test program once, all its tests in one process.
for program in velmora_unit velmora_api velmora_c99; do
  LLVM_PROFILE_FILE="$build/profiles/$program-%m.profraw" "$build/tests/$program" > "$build/$program.log" ||
    { cat "$build/$program.log"; exit 1; }
  tail -n 1 "$build/$program.log"
done
llvm-profdata merge -sparse "$build"/profiles/*.profraw -o "$build/tests.profdata"

objects=("$build/tests/velmora_api" -object "$build/libvelmora.so" -object "$build/tests/velmora_unit")
llvm-cov report -instr-profile="$build/tests.profdata" "${objects[@]}" -show-region-summary=false \
  -show-instantiation-summary=false src

# Unexecuted lines: the lcov form lists every line with its count.
llvm-cov export -format=lcov -instr-profile="$build/tests.profdata" "${objects[@]}" src \
  > "$build/tests.lcov"
awk -F'[:,]' -v root="$PWD/" '
  /^SF:/ { file = substr($0, 4); sub("^" root, "", file) }
  /^DA:/ && $3 == 0 { print file ":" $2 }
' "$build/tests.lcov" | sort -t: -k1,1 -k2,2n -u > "$build/unexecuted.txt"

# Each exemption is "file | fragment | reason": it covers every line of the
# file that contains the fragment and, when such a line opens a block (more
# "{" than "}"), the whole block up to its closing brace.
awk -F' [|] ' '
  /^[[:space:]]*(#|$)/ { next }
  {
    n = 0
    while ((getline text < $1) > 0) {
      ++n
      if (depth > 0 || index(text, $2)) {
        print $1 ":" n
        opened = gsub(/[{]/, "{", text) - gsub(/[}]/, "}", text)
        if (depth > 0 || opened > 0) depth += opened
      }
    }
    close($1)
    depth = 0
  }
' scripts/coverage-exempt.txt | sort -u > "$build/exempt.txt"

left=$(comm -23 <(sort -u "$build/unexecuted.txt") "$build/exempt.txt")
exempt=$(comm -12 <(sort -u "$build/unexecuted.txt") "$build/exempt.txt" | wc -l)
echo "Branches that no test takes (not counted as a failure):"
awk -F'[:,]' -v root="$PWD/" '
  /^SF:/ { file = substr($0, 4); sub("^" root, "", file) }
  /^BRDA:/ && ($5 == "0" || $5 == "-") { print "  " file ":" $2 }
' "$build/tests.lcov" | sort -t: -k1,1 -k2,2n | uniq -c | awk '{ print $2 " (" $1 " of its branches)" }'
if [ -n "$left" ]; then
  echo "Lines of src/ that no test executes and no exemption names:"
  while IFS=: read -r file line; do
    printf '  %s:%s: %s\n' "$file" "$line" "$(sed -n "${line}p" "$file" | sed 's/^[[:space:]]*//')"
  done <<< "$left"
fi
echo "unexecuted lines of src/: $exempt exempt, $(grep -c . <<< "$left" || true) not exempt"
[ -z "$left" ]
