#!/usr/bin/env bash
# Static analysis of src/, tools/ and include/ (the headers through the sources
# that include them): clang-tidy with the checks of .clang-tidy, and cppcheck's
# warning, performance and portability checks. Any finding fails the run.
# Findings are printed one a line as
#   FILE:LINE: CHECK: MESSAGE
# then a count per tool. A finding kept on purpose is suppressed inline where
# it is, with its reason: // NOLINTNEXTLINE(check) for clang-tidy,
# // cppcheck-suppress id for cppcheck.
#
# cppcheck's style checks are not run: clang-tidy's readability checks cover
# the same ground, and of the rest, useStlAlgorithm is a matter of taste and
# unusedStructMember misses members read through templates and lambdas.
#
# The compile commands come from the "analyze" preset (clang, build/analyze),
# so the sources are analysed with the defines and include paths they build
# with; clang-tidy runs on every source in parallel (ANALYZE_JOBS, default the
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh clang-tidy cppcheck
for tool in clang-tidy cppcheck; do
  command -v "$tool" >/dev/null || { echo "analyze.sh: $tool is missing (Debian's $tool)" >&2; exit 1; }
done
jobs=${ANALYZE_JOBS:-$(nproc)}
build=build/analyze
top=$PWD

# Configured only: no source includes a header that the build makes (one
# that did would show as a clang-diagnostic-error finding until built here).
cmake --preset analyze -B "$build" >/dev/null

mapfile -t sources < <(python3 - "$build/compile_commands.json" <<'PY'
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and path[len(root):].split("/")[0] in ("src", "tools"):
        print(path)
PY
)
((${#sources[@]})) || { echo "analyze.sh: no source of src/ or tools/ in $build/compile_commands.json" >&2; exit 1; }

# clang-tidy, one process per source; the findings of a header appear once.
out=$build/clang-tidy.txt
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet 2>/dev/null >"$out" || true
tidy=$(sed -n -E 's#^'"$top"'/([^:]+):([0-9]+):[0-9]+: (warning|error): (.*) \[([^]]+)\]$#\1:\2: \5: \4#p' "$out" |
  LC_ALL=C sort -u)
# A source clang-tidy could not read at all is a failure too.
if grep -q 'error: ' "$out" && [ -z "$tidy" ]; then
  cat "$out"
  exit 1
fi

# cppcheck on the same compile commands; cJSON's iteration macro described
# to it, as it does not read the system's headers.
cfg=$build/cjson.cfg
cat >"$cfg" <<'XML'
<?xml version="1.0"?>
<def format="2">
  <define name="cJSON_ArrayForEach(element, array)"
          value="for (element = (array != NULL) ? (array)->child : NULL; element != NULL; element = element-&gt;next)"/>
</def>
XML
cpp=$(cppcheck --project="$build/compile_commands.json" -j "$jobs" --std=c++20 --library="$cfg" \
  --enable=warning,performance,portability --inline-suppr --quiet -i "$top/build" \
  --template='{file}:{line}: cppcheck-{id}: {message}' 2>&1 | sed "s#^$top/##" | LC_ALL=C sort -u)

[ -z "$tidy" ] || echo "$tidy"
[ -z "$cpp" ] || echo "$cpp"
n_tidy=$(grep -c . <<<"$tidy" || true)
n_cpp=$(grep -c . <<<"$cpp" || true)
echo "analyze: clang-tidy $n_tidy findings, cppcheck $n_cpp findings in ${#sources[@]} sources"
((n_tidy == 0 && n_cpp == 0))
