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

# Within conversion: the pipeline at its root uses the wings; every wing uses
# the model, which uses nothing else; readers, placement and builders never
# include each other; a format's folder includes no other format's, nor do
# the default and the detailed builders include each other. Only the readers'
# table (readers/LogFormats.cpp) names the formats.
wingAllows() {
  local from="$1" to="$2" file="$3"
  case "$from" in
    conversion) return 0 ;;
    conversion/model) [[ "$to" == conversion/model ]] ;;
    conversion/placement) [[ "$to" == conversion/placement || "$to" == conversion/model ]] ;;
    conversion/readers)
      [[ "$to" == conversion/readers || "$to" == conversion/model ]] ||
        [[ "$file" == conversion/readers/LogFormats.cpp && "$to" == conversion/readers/* ]] ;;
    conversion/builders) [[ "$to" == conversion/builders || "$to" == conversion/model ]] ;;
    conversion/readers/* | conversion/builders/*)
      [[ "$to" == "$from" || "$to" == "${from%/*}" || "$to" == conversion/model ]] ;;
    *) return 1 ;;
  esac
}
while IFS=: read -r file line include; do
  included="${include#*\"}"
  included="$(dirname "${included%\"*}")"
  from="$(dirname "$file")"
  if ! wingAllows "$from" "$included" "$file"; then
    echo "$file:$line: $from includes $included, a wing it may not use: ${include}" >&2
    status=1
  fi
done < <(git grep -n -E '^#include "conversion/' -- 'conversion/*.h' 'conversion/*.cpp' || true)
exit $status
