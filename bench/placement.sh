#!/usr/bin/env bash
# Where --one-per-ap places access points, and what it costs:
# - the placement error of each rule on simulated city drives (DRIVES,
#   default 5), median and 90th percentile in metres;
# - tarnivo-convert --details on ROWS sightings (default 1M) of ROWS / 10
#   access points, with and without --one-per-ap: wall time and peak memory.
#   bench/placement.sh [ROWS [DRIVES]]
# BUILD names another build folder to take the programs from (default
# build-bench, built here in Release).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh placement-benchmarks
rows="${1:-1000000}"
accessPoints=$((rows / 10))

"$build/bench/placement-bench" "$data" "${2:-5}"

log="$data/sightings-$rows-$accessPoints.csv"
[[ -f "$log" ]] || "$build/bench/generate-sightings" "$rows" "$accessPoints" "$log"
echo "== $rows sightings of $accessPoints access points ($(du -m "$log" | cut -f1) MB)"
echo "--details                $(run --details "$log")"
echo "--one-per-ap --details   $(run --one-per-ap --details "$log")"
echo "--one-per-ap             $(run --one-per-ap "$log")"
echo "(none)                   $(run "$log")"
