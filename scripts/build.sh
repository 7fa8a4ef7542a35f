#!/usr/bin/env bash
# Builds the program in build/<type>: scripts/build.sh release|debug [--werror].
# --werror makes every warning an error (developers and CI); a user's build
# never fails on a warning some other compiler invents.
set -euo pipefail
cd "$(dirname "$0")/.."
type=${1:-release}
werror=OFF
[ "${2:-}" = "--werror" ] && werror=ON
case "$type" in
  release) build_type=Release ;;
  debug) build_type=Debug ;;
  *) echo "usage: scripts/build.sh release|debug [--werror]" >&2; exit 2 ;;
esac
cmake -S . -B "build/$type" -DCMAKE_BUILD_TYPE="$build_type" -DZELVORA_TESTS=OFF -DZELVORA_WERROR="$werror" >/dev/null
cmake --build "build/$type" -j "${ZELVORA_JOBS:-$(nproc)}" --target zelvora zelvora-autoplay zelvora-timing
