#!/usr/bin/env bash
# Installs what is missing, builds Tarnivo with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"
