#!/usr/bin/env bash
# Builds the test suite with clang's source-based coverage (in build/coverage,
# still under ASan and UBSan), runs it, and prints the line and branch
# coverage of every file of src/. Then lists the lines of src/ that no test
# executes and the branches that no test takes: those on a line named in
# scripts/coverage-exempt.txt are known exceptions; any other one is
# reported and makes the script exit non-zero, as does a branch coverage of
# src/ below BRANCH_MIN percent (default 98).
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
  -show-instantiation-summary=false src | tee "$build/report.txt"

# Unexecuted lines: the lcov form lists every line with its count.
llvm-cov export -format=lcov -instr-profile="$build/tests.profdata" "${objects[@]}" src \
  > "$build/tests.lcov"
awk -F'[:,]' -v root="$PWD/" '
  /^SF:/ { file = substr($0, 4); sub("^" root, "", file) }
  /^DA:/ && $3 == 0 { print file ":" $2 }
' "$build/tests.lcov" | sort -t: -k1,1 -k2,2n -u > "$build/unexecuted.txt"

# Each exemption is "file | fragment | reason": it covers every line of the
# file that contains the fragment and, when such a line opens a block (more
# "{" than "}"), the whole block up to its closing brace. An exemption
# written "branch file | fragment | reason" covers the untaken branches of
# the lines that contain the fragment, those lines alone.
awk -F' [|] ' '
  /^[[:space:]]*(#|$)/ { next }
  /^branch / { next }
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
# Branches: "file:line" once for each branch of the line that no test takes
# (in any instantiation of a template).
awk -F'[:,]' -v root="$PWD/" '
  /^SF:/ { file = substr($0, 4); sub("^" root, "", file) }
  /^BRDA:/ && ($5 == "0" || $5 == "-") { print file ":" $2 }
' "$build/tests.lcov" | sort -t: -k1,1 -k2,2n > "$build/untaken.txt"
awk -F' [|] ' '
  /^branch / {
    file = substr($1, 8)
    n = 0
    while ((getline text < file) > 0) if (index(text, $2)) print file ":" ++n; else ++n
    close(file)
  }
' scripts/coverage-exempt.txt | sort -u > "$build/exempt-branches.txt"
untaken=$(wc -l < "$build/untaken.txt")
untakenLeft=$(sort -u "$build/untaken.txt" | comm -23 - "$build/exempt.txt" | comm -23 - "$build/exempt-branches.txt")
if [ -n "$left" ]; then
  echo "Lines of src/ that no test executes and no exemption names:"
  while IFS=: read -r file line; do
    printf '  %s:%s: %s\n' "$file" "$line" "$(sed -n "${line}p" "$file" | sed 's/^[[:space:]]*//')"
  done <<< "$left"
fi
if [ -n "$untakenLeft" ]; then
  echo "Branches of src/ that no test takes and no exemption names:"
  while IFS=: read -r file line; do
    printf '  %s:%s (%s of its branches): %s\n' "$file" "$line" "$(grep -cx "$file:$line" "$build/untaken.txt")" \
      "$(sed -n "${line}p" "$file" | sed 's/^[[:space:]]*//')"
  done <<< "$untakenLeft"
fi
# The figure is the report's: its TOTAL row ends with the branches, those
# missed and the percentage.
min=${BRANCH_MIN:-98}
read -r branches missed percent < <(awk '$1 == "TOTAL" { print $(NF-2), $(NF-1), $NF }' "$build/report.txt")
percent=${percent%\%}
echo "unexecuted lines of src/: $exempt exempt, $(grep -c . <<< "$left" || true) not exempt"
echo "untaken branches of src/ (per instantiation): $untaken, on $(sort -u "$build/untaken.txt" | grep -c . || true)" \
  "lines, $(grep -c . <<< "$untakenLeft" || true) of them not exempt"
echo "branch coverage of src/: $percent % ($((branches - missed)) of $branches); at least $min % required"
ok=1
[ -z "$left" ] && [ -z "$untakenLeft" ] || ok=0
awk -v p="$percent" -v m="$min" 'BEGIN { exit !(p >= m) }' || { echo "branch coverage below $min %"; ok=0; }
[ "$ok" = 1 ]
