#!/usr/bin/env bash
# Prints the figures of tarnivo.exe's Win32 windows under Wine: the size of
# the program file, the time from its start to its main window shown, and an
# export of 1M access points (or RECORDS) converted in the window behind its
# progress dialog and saved, beside the Qt window's same path on Linux
# (window-path-bench of bench/run.sh) on the same machine and export.
#   bench/win32/run.sh [RECORDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
records="${1:-1000000}"
windows=build-windows
linux=build-bench
scripts/build-windows.sh "$windows" >/dev/null
cmake --build "$windows" --target win32-benchmarks -j "$(nproc)" >/dev/null
cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$linux" --target generate-export window-path-bench -j "$(nproc)" >/dev/null
data="$PWD/$linux/bench-data"
mkdir -p "$data"
export_file="$data/export-$records.kivel"
[[ -f "$export_file" ]] || "$linux/bench/generate-export" "$records" "$export_file"

program="$windows/app/tarnivo.exe"
x86_64-w64-mingw32-strip -o "$data/tarnivo-stripped.exe" "$program"
echo "tarnivo.exe: $(stat -c %s "$program") bytes as built (with debug information)," \
  "$(stat -c %s "$data/tarnivo-stripped.exe") bytes stripped"

prefix="$PWD/$windows/wine-display"
[[ -d "$prefix" ]] || tests/windows/win32/prepare-display-prefix.sh /usr/lib/wine/wine64 "$prefix" >/dev/null 2>&1
onDisplay() { tests/windows/win32/run-on-display.sh /usr/lib/wine/wine64 "$prefix" "$@"; }
onDisplay "$windows/bench/win32/win32-startup-bench.exe" "$program" 7

echo "== $records records, $(du -m "$export_file" | cut -f1) MB export"
rm -rf "$data/win32-out" "$data/qt-out" && mkdir -p "$data/win32-out" "$data/qt-out"
onDisplay "$windows/bench/win32/win32-window-path-bench.exe" "$export_file" "$data/win32-out"
printf 'qt (linux) '
"$linux/bench/window-path-bench" "$export_file" "$data/qt-out"

# A log of 100k access points given at start, as a double click gives it:
# both programs on the same log, in turns, best of three.
given="$data/given-at-start-100000.kivel"
if [[ ! -f "$given" ]]; then
  "$linux/bench/generate-export" 100000 "$given"
  echo "a line that no export holds" >>"$given"
fi
cmake --build "$linux" --target tarnivo -j "$(nproc)" >/dev/null
mkdir -p "$data/home"
echo "== 100k access points given at start: start to window, notice answered to conversion reported"
for _ in 1 2 3; do
  printf 'win32 (wine) '
  WINEPREFIX="$prefix" LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= BROWSER=true \
    xvfb-run -a -s "-screen 0 1280x1024x24" bench/win32/given-at-start.sh /usr/lib/wine/wine64 "$program" \
    "Z:${given//\//\\}"
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  printf 'qt (linux)   '
  HOME="$data/home" QT_QPA_PLATFORM=xcb BROWSER=true xvfb-run -a -s "-screen 0 1280x1024x24" \
    bench/win32/given-at-start.sh "$linux/app/tarnivo" "$given"
done
