#!/usr/bin/env bash
# What each export costs tarnivo-convert beside the default conversion, on
# a WiGLE CSV of ROWS sightings (default 1M) of ROWS / 10 access points:
# wall time and peak memory of the default pair, of each export added to
# it, and of all four, with and without --one-per-ap, with each figure's
# ratio to the default's (the aim: at most 1.30 in time). Then the same
# with a tenth of the sightings, whose peak memory should be the same but
# where --one-per-ap holds the access points. Best of three each, taken in
# turns; the load is printed with the figures.
#   bench/exports.sh [ROWS]
# BUILD names another build folder to take the programs from (default
# build-bench, built here in Release).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh generate-sightings measure-command tarnivo-convert
rows="${1:-1000000}"

exportsOf=("" "--export wigle-csv" "--export gpx" "--export stats" "--export sightings"
  "--export wigle-csv,gpx,stats,sightings")
names=("default pair" "+ wigle-csv" "+ gpx" "+ stats" "+ sightings" "+ all four")

measure() {
  local count="$1" mode="$2"
  local log="$data/sightings-$count-$((count / 10)).csv"
  [[ -f "$log" ]] || "$build/bench/generate-sightings" "$count" "$((count / 10))" "$log"
  local times=() peaks=()
  for _ in 1 2 3; do
    for i in "${!exportsOf[@]}"; do
      # shellcheck disable=SC2086 # the options are words
      result="$(run $mode ${exportsOf[$i]} "$log")"
      times[$i]=$(least "${times[$i]:-}" "$(seconds "$result")")
      peaks[$i]=$(least "${peaks[$i]:-}" "$(megabytes "$result")")
    done
  done
  echo "== $count sightings ${mode:-(a record each)} ($(du -m "$log" | cut -f1) MB)"
  for i in "${!exportsOf[@]}"; do
    printf '%-13s %s s  peak %s MB' "${names[$i]}" "${times[$i]}" "${peaks[$i]}"
    ratios "${times[$i]}" "${peaks[$i]}" "${times[0]}" "${peaks[0]}"
  done
}

echo "load before: $(uptime)"
for mode in "" "--one-per-ap"; do
  measure "$rows" "$mode"
  measure "$((rows / 10))" "$mode"
done
echo "load after: $(uptime)"
