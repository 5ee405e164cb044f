#!/usr/bin/env bash
# Times tarnivo-convert end to end on NetStumbler's own log against its
# summary export of the same access points (default 1M, the .ns1 with two
# samples with a fix per entry), and prints wall time, peak memory and the
# ratios of both, .ns1 to export. Best of three each, taken in turns, so
# that a busy machine weighs on both alike.
#   bench/ns1.sh [ACCESS_POINTS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target log-benchmarks >/dev/null
data="$build/bench-data"
mkdir -p "$data"
count="${1:-1000000}"

# "SECONDS s  peak MB" of one run of tarnivo-convert on a log.
run() {
  rm -rf "$data/out" && mkdir -p "$data/out"
  "$build/bench/measure-command" "$build/app/tarnivo-convert" "$1" -o "$data/out" 2>/dev/null | grep -v '^Converted'
}

# The smaller of two figures, seconds or megabytes, out of "S s  peak M MB".
seconds() { awk '{ print $1 }' <<<"$1"; }
megabytes() { awk '{ print $4 }' <<<"$1"; }
least() { if [[ -z "$1" ]] || awk -v a="$2" -v b="$1" 'BEGIN { exit !(a < b) }'; then echo "$2"; else echo "$1"; fi; }

summary="$data/export-$count.kivel"
ns1="$data/netstumbler-$count.ns1"
[[ -f "$summary" ]] || "$build/bench/generate-export" "$count" "$summary"
[[ -f "$ns1" ]] || "$build/bench/generate-ns1" "$count" "$ns1"
summaryTime="" summaryPeak="" ns1Time="" ns1Peak=""
for _ in 1 2 3; do
  result="$(run "$summary")"
  summaryTime=$(least "$summaryTime" "$(seconds "$result")")
  summaryPeak=$(least "$summaryPeak" "$(megabytes "$result")")
  result="$(run "$ns1")"
  ns1Time=$(least "$ns1Time" "$(seconds "$result")")
  ns1Peak=$(least "$ns1Peak" "$(megabytes "$result")")
done
echo "== $count access points"
echo "summary export  $(du -m "$summary" | cut -f1) MB  $summaryTime s  peak $summaryPeak MB"
echo ".ns1 log        $(du -m "$ns1" | cut -f1) MB  $ns1Time s  peak $ns1Peak MB"
awk -v t="$ns1Time" -v s="$summaryTime" -v p="$ns1Peak" -v q="$summaryPeak" \
  'BEGIN { printf ".ns1 / export: time %.2f, peak memory %.2f\n", t / s, p / q }'
