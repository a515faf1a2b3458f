#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the reliability runs: kill-during-save trials, the sanitizer
# soak of the driving scene and the fuzz targets.
# QUICK=1 (a developer's quick run) skips the sanitizer pass, the soak and the fuzzing, and runs
# 20 kill trials instead of 200. CI runs everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/tools/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

if [ "${QUICK:-0}" = "1" ]; then
  "$root/build/tools/killtrials" --count 20
  exit 0
fi

BUILD_TYPE=Debug "$root/tools/setup.sh" "$root/build-sanitize" -DHAULAGE_SANITIZE=ON -DHAULAGE_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

"$root/build/tools/killtrials" --count 200
"$root/tools/soak.sh" 120
"$root/tools/fuzz.sh" 60
