#!/usr/bin/env bash
# Fails when code includes a layer above its own. The layers, from the top:
# app (the two programs), windows (the three windows), output (writing the
# files, opening the page), conversion (the core); platform lies beneath
# them all and includes only itself.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [app]="app windows output conversion platform"
  [windows]="windows output conversion platform"
  [output]="output conversion platform"
  [conversion]="conversion platform"
  [platform]="platform"
)

status=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    included="${include#*\"}"
    included="${included%%/*}"
    if [[ " ${allowed[$layer]} " != *" $included "* ]]; then
      echo "$file:$line: $layer includes $included, a layer above or beside it: ${include}" >&2
      status=1
    fi
  done < <(git grep -n -E '^#include "[a-z]+/' -- "$layer/*.h" "$layer/*.cpp" "$layer/*.h.in" || true)
done
exit $status
