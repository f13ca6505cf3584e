#!/usr/bin/env bash
# Checks that the C and C++ sources follow .clang-format (Debian's
# clang-format 14); with --fix, formats them in place. Hand-laid tables are
# fenced with "clang-format off" and "on". The generated
# include/velmora/messages.hpp, catalogue.hpp and enums.hpp are left as their generator writes them.
# Then shellcheck (Debian's) over every shell script of the tree (.shellcheckrc
# holds the checks left out, with the reason).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null && command -v shellcheck >/dev/null || ./scripts/setup.sh
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h' '*.hpp' | grep -Ev '^include/velmora/(messages|catalogue|enums)\.hpp$')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if clang-format --dry-run --Werror "${files[@]}" 2>/tmp/velmora-format.$$; then
  rm -f /tmp/velmora-format.$$
  echo "format: ${#files[@]} files follow .clang-format"
else
  grep -E '^[^ ].*: error:' /tmp/velmora-format.$$ | cut -d: -f1 | sort -u | sed 's/^/format: not formatted: /'
  rm -f /tmp/velmora-format.$$
  echo "format: run scripts/format.sh --fix"
  exit 1
fi
mapfile -t scripts < <({ git ls-files '*.sh' .ci/run; git grep -lI '^#!/usr/bin/env bash' -- ':!*.sh'; } | sort -u)
shellcheck "${scripts[@]}"
echo "format: ${#scripts[@]} shell scripts pass shellcheck"
