#!/usr/bin/env bash
# Converts each log (summary export, WiGLE CSV, netxml or .ns1) with the Linux
# build's tarnivo-convert and with the Windows build's tarnivo-convert.exe
# under Wine, and compares the two map.html and GoogleEarth.kml byte for
# byte. Only the site base may differ, as each build's site lies in its own
# folder; it is read from the page's google.js script and replaced by
# "@SITE@" before comparing. A log that gives no access point must leave
# both builds writing nothing, with the same exit status.
#
# Usage: same-output-as-linux.sh LINUX_CONVERT WINDOWS_CONVERT OUTPUT_FOLDER
#        EXPORT... -- WINE_COMMAND...
set -euo pipefail
linux="$1" windows="$2" output="$3"
shift 3
exports=()
while [[ "$1" != "--" ]]; do
  exports+=("$1")
  shift
done
shift
wine=("$@")

siteOf() { sed -n 's|^<script src="\(.*\)/google\.js"></script>\r$|\1|p' "$1" | head -n 1; }

failed=0
for export in "${exports[@]}"; do
  name="$(basename "$export" .kivel)"
  rm -rf "$output/$name"
  mkdir -p "$output/$name/linux" "$output/$name/windows"
  linuxStatus=0 windowsStatus=0
  "$linux" "$export" -o "$output/$name/linux" >/dev/null 2>&1 || linuxStatus=$?
  "${wine[@]}" "$windows" "$export" -o "$output/$name/windows" >/dev/null 2>&1 || windowsStatus=$?
  if [[ -z "$(ls -A "$output/$name/linux")" && -z "$(ls -A "$output/$name/windows")" ]]; then
    if [[ "$linuxStatus" == "$windowsStatus" ]]; then
      echo "$name: nothing written by either, status $linuxStatus"
    else
      echo "$name: nothing written, but status $linuxStatus on Linux and $windowsStatus on Windows"
      failed=1
    fi
    continue
  fi
  for file in map.html GoogleEarth.kml; do
    for build in linux windows; do
      page="$output/$name/$build/map.html"
      site="$( [[ -f "$page" ]] && siteOf "$page" || true)"
      if [[ ! -f "$output/$name/$build/$file" ]]; then
        echo "$name: the $build build wrote no $file"
        failed=1
        continue 2
      fi
      if [[ -n "$site" ]]; then
        SITE="$site" perl -pe 's/\Q$ENV{SITE}\E/\@SITE\@/g' "$output/$name/$build/$file" >"$output/$name/$build/$file.compared"
      else
        cp "$output/$name/$build/$file" "$output/$name/$build/$file.compared"
      fi
    done
    if cmp -s "$output/$name/linux/$file.compared" "$output/$name/windows/$file.compared"; then
      echo "$name: $file the same"
    else
      echo "$name: $file differs; see diff $output/$name/linux/$file.compared $output/$name/windows/$file.compared"
      failed=1
    fi
  done
done
exit "$failed"
