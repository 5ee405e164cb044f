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
build="${BUILD:-build-bench}"
if [[ -z "${BUILD:-}" ]]; then
  scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target placement-benchmarks >/dev/null
data="$build/bench-data"
mkdir -p "$data"
rows="${1:-1000000}"
accessPoints=$((rows / 10))

"$build/bench/placement-bench" "$data" "${2:-5}"

# "SECONDS s  peak MB" of one run of tarnivo-convert with the options given.
run() {
  rm -rf "$data/out" && mkdir -p "$data/out"
  "$build/bench/measure-command" "$build/app/tarnivo-convert" "$@" -o "$data/out" 2>/dev/null | grep -v '^Converted'
}

log="$data/sightings-$rows-$accessPoints.csv"
[[ -f "$log" ]] || "$build/bench/generate-sightings" "$rows" "$accessPoints" "$log"
echo "== $rows sightings of $accessPoints access points ($(du -m "$log" | cut -f1) MB)"
echo "--details                $(run --details "$log")"
echo "--one-per-ap --details   $(run --one-per-ap --details "$log")"
echo "--one-per-ap             $(run --one-per-ap "$log")"
echo "(none)                   $(run "$log")"
