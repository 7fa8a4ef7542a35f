#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program ("4", "h").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/zelvora "$@"
