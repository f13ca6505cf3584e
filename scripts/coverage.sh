#!/usr/bin/env bash
# Builds the test suite with clang's source-based coverage (preset coverage,
# in build/coverage, under ASan and UBSan, warnings as errors), runs the whole
# suite, and prints the line and branch coverage of every file of src/. Then
# lists the lines of src/ that no test executes and the branches that no test
# takes: those on a line named in scripts/coverage-exempt.txt are known
# exceptions; any other one is reported and makes the script exit non-zero,
# as does a branch coverage of src/ below BRANCH_MIN percent (default 98).
#
#   scripts/coverage.sh               the report; the suite is run first unless
#                                     the profiles of a run of this very build
#                                     are there (scripts/check.sh leaves them)
#   scripts/coverage.sh --run-suite   build and run the suite, leave the profiles
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

build=build/coverage
profiles=$build/profiles
# Written after a whole passing run of the suite, older than every program then.
stamp=$profiles/complete
cmake --preset coverage >/dev/null
cmake --build "$build"

run_suite() {
  rm -rf "$profiles"
  mkdir -p "$profiles"
  # One profile per program, merged by the processes themselves (%m): the
  # suite starts every test in a process of its own.
  (cd "$build" && LLVM_PROFILE_FILE="$PWD/profiles/%m.profraw" \
    ctest --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}")
  touch "$stamp"
}
if [ "${1:-}" = --run-suite ]; then
  run_suite
  exit 0
fi
if [ -f "$stamp" ] && [ -z "$(find "$build" -type f \( -perm -u+x -o -name '*.so*' \) -newer "$stamp" | head -n 1)" ]; then
  echo "coverage: the profiles of the suite's last run of this build (scripts/check.sh)"
else
  run_suite
fi
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$build/tests.profdata"

# The library's code is read through velmora_unit, which links the very objects
# of libvelmora.so (velmora_core) and calls the helpers the library only
# evaluates at compile time: the counts of the shared library's runs come
# with them (same functions, same hashes), and no program holds a function
# only as the placeholder of one it never emits (llvm-cov's "mismatched
# data"). The test programs' own sources carry no placeholders either
# (tests/CMakeLists.txt).
objects=("$build/tests/velmora_unit" -object "$build/tests/velmora_api")
# Unexecuted lines: the lcov form lists every line with its count.
llvm-cov export -format=lcov -instr-profile="$build/tests.profdata" "${objects[@]}" src \
  > "$build/tests.lcov" 2> "$build/export.log" || { cat "$build/export.log"; exit 1; }
if grep -q 'mismatched' "$build/export.log"; then
  cat "$build/export.log"
  echo "coverage: llvm-cov found counts that do not fit the programs' functions"
  exit 1
fi
# Every file of the shared library's code must be in velmora_unit for that.
missing=$(comm -23 <(llvm-cov export -format=lcov -instr-profile="$build/tests.profdata" "$build/libvelmora.so" src \
                       2>/dev/null | sed -n 's/^SF://p' | sort) <(sed -n 's/^SF://p' "$build/tests.lcov" | sort))
[ -z "$missing" ] || { echo "coverage: velmora_unit does not hold the library's code of: $missing"; exit 1; }
llvm-cov report -instr-profile="$build/tests.profdata" "${objects[@]}" -show-region-summary=false \
  -show-instantiation-summary=false src | tee "$build/report.txt"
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
