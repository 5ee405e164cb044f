#!/usr/bin/env bash
# Installs what is missing, builds Tarnivo with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# built by clang, which also builds the fuzzer whose corpus CTest replays;
# any sanitizer report fails its test.
scripts/build.sh build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTARNIVO_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure --timeout 300 -j "$(nproc)"
