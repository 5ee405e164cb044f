#!/usr/bin/env bash
# Installs what is missing, builds Tarnivo and runs it: the window where a
# display exists, otherwise a conversion of the bundled example export.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x build/app/tarnivo ]]; then
  exec build/app/tarnivo
fi
output="$PWD/build/example-output"
mkdir -p "$output"
build/app/tarnivo-convert examples/sydney-walk.kivel -o "$output"
