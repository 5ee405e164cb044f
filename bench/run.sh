#!/usr/bin/env bash
# Prints throughput and peak memory of the conversion, for exports of 10k,
# 100k and 1M access points: the core alone, tarnivo-convert end to end
# (reading the export, writing map.html and GoogleEarth.kml), and the
# window's path (converting behind the progress dialog, then both saves);
# then the cost of repeated marker names.
#   bench/run.sh [RECORDS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target benchmarks >/dev/null
data="$build/bench-data"
mkdir -p "$data"

for records in "${@:-10000 100000 1000000}"; do
  for count in $records; do
    export_file="$data/export-$count.kivel"
    [[ -f "$export_file" ]] || "$build/bench/generate-export" "$count" "$export_file"
    echo "== $count records, $(du -m "$export_file" | cut -f1) MB export"
    "$build/bench/conversion-bench" "$export_file"
    rm -rf "$data/out" && mkdir -p "$data/out"
    printf 'end to end  '
    "$build/bench/measure-command" "$build/app/tarnivo-convert" "$export_file" -o "$data/out" 2>/dev/null |
      grep -v '^Converted' || true
    echo "            output $(du -cm "$data/out/map.html" "$data/out/GoogleEarth.kml" | tail -1 | cut -f1) MB"
    rm -rf "$data/out" && mkdir -p "$data/out"
    "$build/bench/window-path-bench" "$export_file" "$data/out"
  done
done
"$build/bench/marker-names-bench" 20000
"$build/bench/marker-names-bench" 400000
