#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# them side by side, keeping the corpus they grow for the next run.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS      how long each target runs (default 600)
#   TARGET       json save map catalogue (default: every tests/fuzz/*.cpp)
#   FUZZ_BUILD   build folder (default build-fuzz)
#   FUZZ_CORPUS  where the grown corpus is kept (default FUZZ_BUILD/corpus); the seeds in
#                tests/fuzz/corpus/<target>/ are read, never written
# A crash, leak or sanitizer report fails the run; the input is left in FUZZ_BUILD/crashes/<target>/.
# Keep the smallest such input as a regression case: tests/fuzz/corpus/<target>/regress_<what>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
build=${FUZZ_BUILD:-$root/build-fuzz}
corpus=${FUZZ_CORPUS:-$build/corpus}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DHAULAGE_FUZZ=ON -DHAULAGE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$corpus/$t" "$build/crashes/$t" "$build/fuzz-logs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/tests/fuzz/$t.dict" -artifact_prefix="$build/crashes/$t/" -print_final_stats=1 \
    "$corpus/$t" "$root/tests/fuzz/corpus/$t" >"$build/fuzz-logs/$t.log" 2>&1 &
  pids[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$t.log")
    echo "fuzz $t: ${runs:-?} executions in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz $t: FAULT (log $build/fuzz-logs/$t.log, input in $build/crashes/$t/)"
    grep -E 'ERROR|SUMMARY|fuzz check failed|runtime error|Test unit written|ParseDictionaryFile' \
      "$build/fuzz-logs/$t.log" | head -20 || tail -5 "$build/fuzz-logs/$t.log"
  fi
done
exit $failed
