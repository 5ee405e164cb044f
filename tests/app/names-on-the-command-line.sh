#!/usr/bin/env bash
# Converts a log named in Greek, Cyrillic, CJK, with an emoji and a space,
# and with letters of no single 8-bit code page, into an output folder of
# the same name, given on the command line as a user types it, and checks
# that the program wrote both files there and named them right in its
# summary. On Windows the name passes through the wide command line and the
# console's code page.
#
# Usage: names-on-the-command-line.sh CONVERT EXAMPLE OUTPUT_FOLDER [RUNNER...]
set -euo pipefail
convert="$1" example="$2" output="$3"
shift 3
runner=("$@")

failed=0
for name in "Ωμέγα" "Привет" "東京" "drive 📡" "Données Ölçü"; do
  folder="$output/$name"
  rm -rf "$folder"
  mkdir -p "$folder/$name"
  cp "$example" "$folder/$name.kivel"
  status=0
  summary="$("${runner[@]}" "$convert" "$folder/$name.kivel" -o "$folder/$name" 2>"$folder/stderr")" || status=$?
  if [[ "$status" != 0 || ! -s "$folder/$name/map.html" || ! -s "$folder/$name/GoogleEarth.kml" ]]; then
    echo "$name: status $status, wrote: $(ls "$folder/$name"); $(cat "$folder/stderr")"
    failed=1
  elif [[ "$summary" != *"$name"?map.html* ]]; then
    echo "$name: the summary names the files otherwise: $summary"
    failed=1
  else
    echo "$name: converted"
  fi
done
exit "$failed"
