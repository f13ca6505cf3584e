#!/usr/bin/env bash
# The checks beyond the README's test command (scripts/test.sh, g++ with
# ASan and UBSan), for CI and for developers:
#   1. the whole suite built by clang under ASan and UBSan, warnings as errors
#      (preset coverage: the same build carries clang's coverage counters, so
#      this run also leaves the profiles scripts/coverage.sh reports on);
#   2. the multi-threaded tests under ThreadSanitizer (preset tsan);
#   3. every libFuzzer target (the library's, the Base64 decoders compared among them, the C++
#      interface's typed_fuzz and the program's input parsers) for a bounded time from the checked-in corpus
#      (fuzz/corpus), with the dictionary printed from the record tables (preset fuzz).
# FUZZ_SECONDS (default 60) bounds each fuzzer, FUZZ_FORKS (default: the
# cores, at most 8) sets its parallel processes. A crash, leak, timeout,
# out-of-memory, sanitizer report or violated property fails the run; the
# input that caused it is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

cores=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
fuzz_forks=${FUZZ_FORKS:-$((cores < 8 ? cores : 8))}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

echo "== clang, ASan and UBSan: the whole suite"
./scripts/coverage.sh --run-suite

echo "== clang, ThreadSanitizer: the multi-threaded tests"
cmake --preset tsan >/dev/null
cmake --build build/tsan --target velmora_api
(cd build/tsan && TSAN_OPTIONS=halt_on_error=1 \
  ctest --output-on-failure --no-tests=error -R '^(Concurrency|Stress)\.')

echo "== libFuzzer: ${fuzz_seconds} s per target, ${fuzz_forks} processes"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target deserialize_fuzz serialize_fuzz roundtrip_fuzz base64_fuzz typed_fuzz cli_input_fuzz velmora_fuzz_dict
build/fuzz/velmora_fuzz_dict > build/fuzz/keys.dict
rm -rf build/fuzz/work build/fuzz/artifacts
mkdir -p build/fuzz/artifacts
fuzzers=(deserialize_fuzz serialize_fuzz roundtrip_fuzz base64_fuzz typed_fuzz cli_input_fuzz)
for target in "${fuzzers[@]}"; do
  options=()
  case $target in
    serialize_fuzz) ;;
    base64_fuzz) options+=(-dict=fuzz/base64.dict) ;;
    *) options+=(-dict=build/fuzz/keys.dict) ;;
  esac
  # The program's parsers report what they skip on standard error.
  [ "$target" = cli_input_fuzz ] && options+=(-close_fd_mask=2)
  mkdir -p "build/fuzz/work/$target"
  echo "-- $target"
  # New inputs go to the work directory; the checked-in corpus is only read.
  if ! "build/fuzz/$target" "${options[@]}" -fork="$fuzz_forks" -max_total_time="$fuzz_seconds" \
      -timeout=30 -rss_limit_mb=2048 -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
      -artifact_prefix="build/fuzz/artifacts/$target-" \
      "build/fuzz/work/$target" "fuzz/corpus/$target" > "build/fuzz/$target.log" 2>&1; then
    tail -n 60 "build/fuzz/$target.log"
    echo "$target failed; its input is in build/fuzz/artifacts"
    exit 1
  fi
  grep -E '^#[0-9]+: cov' "build/fuzz/$target.log" | tail -n 1 || true
done
if [ -n "$(ls -A build/fuzz/artifacts)" ]; then
  ls -l build/fuzz/artifacts
  echo "the fuzzers left crash inputs behind"
  exit 1
fi
echo "fuzzing: ${#fuzzers[@]} passed, 0 failed"
