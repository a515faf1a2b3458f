#!/usr/bin/env bash
# Sanitizer soak: the driving scene headless in the AddressSanitizer/UndefinedBehaviorSanitizer
# build, with scripted driving (tools/soak/drive.script), for SECONDS of wall-clock time
# (default 120). Prints the resident size every minute; fails on any sanitizer report (leaks
# included, checked at exit), on growth after the first minute or on unbounded live cells.
# Usage: tools/soak.sh [SECONDS]     SOAK_BUILD: the sanitizer build folder (default build-sanitize)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
# The driving scene: the player's truck through the streamed world.
scene=${SOAK_SCENE:-ZR_World}
build=${SOAK_BUILD:-$root/build-sanitize}

if [ -f "$build/build.ninja" ]; then
  cmake --build "$build" --target soak
else
  BUILD_TYPE=Debug "$root/tools/setup.sh" "$build" -DHAULAGE_SANITIZE=ON -DHAULAGE_BENCHMARKS=OFF
fi
# A small quarantine: the default one holds 256 MB of freed memory and would grow the resident
# size by itself for minutes, hiding whether the game's own memory is flat.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/tools/soak" --scene "$scene" --seconds "$seconds"
echo "soak: no sanitizer reports"
