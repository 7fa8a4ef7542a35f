#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program ("4", "h").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZELVORA_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target zelvora
exec build/release/zelvora "$@"
