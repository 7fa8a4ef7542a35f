#!/usr/bin/env bash
# Builds the program and runs the whole test suite twice, a checked debug build
# and a build under AddressSanitizer and UndefinedBehaviorSanitizer; then builds
# the Release program exactly as scripts/play.sh does, with warnings as errors,
# and starts it under Xvfb until its title screen shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=${ZELVORA_JOBS:-$(nproc)}
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DZELVORA_WERROR=ON >/dev/null
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug -j "$jobs" --output-on-failure
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORA_SANITIZE=ON -DZELVORA_WERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure
ZELVORA_JOBS=$jobs scripts/build.sh release --werror
ZELVORA_RELEASE_PROGRAM="$PWD/build/release/zelvora" \
  build/debug/tests/zelvora_tests --gtest_filter='EndToEnd.TheReleaseProgram*'
