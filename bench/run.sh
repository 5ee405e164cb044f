#!/usr/bin/env bash
# Prints throughput and peak memory of the conversion, for exports of 10k,
# 100k and 1M access points: the core alone, tarnivo-convert end to end
# (reading the export, writing map.html and GoogleEarth.kml), and the
# window's path (converting behind the progress dialog, then both saves);
# then the cost of repeated marker names.
#   bench/run.sh [RECORDS...]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh benchmarks

for records in "${@:-10000 100000 1000000}"; do
  for count in $records; do
    export_file="$data/export-$count.kivel"
    [[ -f "$export_file" ]] || "$build/bench/generate-export" "$count" "$export_file"
    echo "== $count records, $(du -m "$export_file" | cut -f1) MB export"
    "$build/bench/conversion-bench" "$export_file"
    echo "end to end  $(run "$export_file")"
    echo "            output $(du -cm "$data/out/map.html" "$data/out/GoogleEarth.kml" | tail -1 | cut -f1) MB"
    rm -rf "$data/out" && mkdir -p "$data/out"
    "$build/bench/window-path-bench" "$export_file" "$data/out"
  done
done
"$build/bench/marker-names-bench" 20000
"$build/bench/marker-names-bench" 400000
