#!/usr/bin/env bash
# The compile cost of a unit that includes velmora.hpp, and of one that
# includes the lean velmora/base.hpp, each as a ratio to the same unit
# including only the standard headers that header needs,
# measured side by side. With valgrind the cost is the compiler's count of
# executed instructions (callgrind: the same on every run, whatever else the
# machine does); without, the median CPU time of RUNS alternating compiles.
# The velmora.hpp of a git revision (default: main) is measured the same way,
# for the change between the two. docs/performance.md quotes a run.
#   bench/typed_compile.sh [REVISION]   (CXX, STD and RUNS may be set)
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CXX:-g++}
std=${STD:-c++20}
runs=${RUNS:-15}
rev=${1:-main}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A unit: its includes and a main that uses nothing of them.
unit() { printf '%s\nint main() { return 0; }\n' "$1" > "$2"; }

cost() {  # the cost of compiling one unit: instructions, or CPU milliseconds
  local inc=$1 source=$2
  if command -v valgrind > /dev/null; then
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$scratch/cg.%p" \
      "$cxx" -std="$std" -O0 -c -I"$inc" "$source" -o "$scratch/unit.o" 2>&1 |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | sort -n | tail -n 1
    rm -f "$scratch"/cg.*
  else
    python3 - "$cxx" "$std" "$inc" "$source" "$scratch/unit.o" "$runs" <<'PY'
import os, statistics, subprocess, sys
cxx, std, inc, source, out, runs = sys.argv[1:7]
times = []
for _ in range(int(runs)):
    before = os.times()
    subprocess.run([cxx, "-std=" + std, "-O0", "-c", "-I" + inc, source, "-o", out], check=True)
    after = os.times()
    times.append(after.children_user - before.children_user + after.children_system - before.children_system)
print(round(statistics.median(times) * 1000))
PY
  fi
}

# The standard headers a velmora header includes, itself and the velmora
# headers it includes (their names given by the quoted includes), as far as
# the compiler has them.
std_includes() {  # include dir, header
  local inc=$1 header=$2 seen=" " todo=("$2") h dir
  while [ ${#todo[@]} -gt 0 ]; do
    h=${todo[0]}
    todo=("${todo[@]:1}")
    case "$seen" in *" $h "*) continue ;; esac
    seen="$seen$h "
    grep -E '^#include <' "$inc/$h"
    dir=$(dirname "$h")
    while read -r q; do
      todo+=("$(realpath -m --relative-to="$inc" "$inc/$dir/$q")")
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$inc/$h")
  done | sort -u | while read -r line; do
    # Those this compiler has in this standard (<span> and <format> are not everywhere).
    printf '%s\n' "$line" | "$cxx" -std="$std" -fsyntax-only -x c++ - 2> /dev/null && printf '%s\n' "$line"
  done
}

measure() {  # include dir, name, header
  local inc=$1 name=$2 header=$3 h s
  unit "#include \"$header\"" "$scratch/$name-hpp.cpp"
  unit "$(std_includes "$inc" "$header")" "$scratch/$name-std.cpp"
  h=$(cost "$inc" "$scratch/$name-hpp.cpp")
  s=$(cost "$inc" "$scratch/$name-std.cpp")
  python3 -c "print(f'$name ($cxx, $std): $header {$h}, the standard headers it needs {$s}, ratio {$h / $s:.3f}')"
}

measure include current velmora.hpp
measure include current velmora/base.hpp
if git rev-parse -q --verify "$rev" > /dev/null; then
  mkdir -p "$scratch/old"
  git archive "$rev" include | tar -x -C "$scratch/old"
  measure "$scratch/old/include" "$rev" velmora.hpp
fi
