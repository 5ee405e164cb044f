#!/usr/bin/env bash
# Times tarnivo-convert end to end on the other logs it reads, and prints
# wall time and peak memory:
# - a WiGLE CSV against a summary export of the same drive, ROWS rows each
#   (default 1M), with the ratio of their times;
# - Kismet netxml logs of growing size (default 10k and 100k networks), read
#   as a stream, whose peak memory should not grow with the file.
#   bench/logs.sh [ROWS [NETWORKS...]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target log-benchmarks >/dev/null
data="$build/bench-data"
mkdir -p "$data"
rows="${1:-1000000}"
shift || true
networks=("${@:-10000 100000}")

# "SECONDS s  peak MB" of one run of tarnivo-convert on a log.
run() {
  rm -rf "$data/out" && mkdir -p "$data/out"
  "$build/bench/measure-command" "$build/app/tarnivo-convert" "$1" -o "$data/out" 2>/dev/null | grep -v '^Converted'
}

# The faster of two results.
best() { if [[ -z "$1" ]] || awk -v a="${2%% s*}" -v b="${1%% s*}" 'BEGIN { exit !(a < b) }'; then echo "$2"; else echo "$1"; fi; }

summary="$data/export-$rows.kivel"
wigle="$data/wigle-$rows.csv"
[[ -f "$summary" ]] || "$build/bench/generate-export" "$rows" "$summary"
[[ -f "$wigle" ]] || "$build/bench/generate-wigle-csv" "$rows" "$wigle"
# Taken in turns, best of three each, so that a busy machine weighs on both alike.
summaryResult=""
wigleResult=""
for _ in 1 2 3; do
  summaryResult=$(best "$summaryResult" "$(run "$summary")")
  wigleResult=$(best "$wigleResult" "$(run "$wigle")")
done
echo "== $rows rows"
echo "summary export  $(du -m "$summary" | cut -f1) MB  $summaryResult"
echo "WiGLE CSV       $(du -m "$wigle" | cut -f1) MB  $wigleResult"
awk -v w="${wigleResult%% s*}" -v s="${summaryResult%% s*}" 'BEGIN { printf "WiGLE / summary time: %.2f\n", w / s }'

for count in ${networks[@]}; do
  netxml="$data/kismet-$count.netxml"
  [[ -f "$netxml" ]] || "$build/bench/generate-netxml" "$count" "$netxml"
  echo "netxml $count networks  $(du -m "$netxml" | cut -f1) MB  $(run "$netxml")"
done
