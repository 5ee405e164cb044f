#!/usr/bin/env bash
# Configures and builds Tarnivo in the folder given (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
shift || true
# The configure output shows what the build leaves out (a suite without its
# library, the fuzzer without libFuzzer).
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$folder" -j "$(nproc)"
