#!/usr/bin/env bash
# The timing run: builds the Release program, then times every kind of engine
# decision over a fixed set of shuffled deals on one core. Arguments go to
# zelvora-timing (--deals N, --seed S, --passes P); ZELVORA_CORE picks the core
# (the last one by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null
core=${ZELVORA_CORE:-$(($(nproc) - 1))}
exec taskset -c "$core" build/release/bench/zelvora-timing "$@"
