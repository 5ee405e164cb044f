#!/usr/bin/env bash
# Times tarnivo-convert end to end on the other logs it reads, and prints
# wall time and peak memory:
# - each format against the summary export of the same drive, ROWS records
#   each (default 1M): a WiGLE CSV, and NetStumbler's .ns1 with two samples
#   with a fix per entry, with the ratios of their figures to the export's;
# - Kismet netxml logs of growing size (default 10k and 100k networks), read
#   as a stream, whose peak memory should not grow with the file.
# Best of three each, taken in turns, so that a busy machine weighs on all
# alike.
#   bench/logs.sh [ROWS [NETWORKS...]]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh log-benchmarks
rows="${1:-1000000}"
shift || true
networks=("${@:-10000 100000}")

summary="$data/export-$rows.kivel"
wigle="$data/wigle-$rows.csv"
ns1="$data/netstumbler-$rows.ns1"
[[ -f "$summary" ]] || "$build/bench/generate-export" "$rows" "$summary"
[[ -f "$wigle" ]] || "$build/bench/generate-wigle-csv" "$rows" "$wigle"
[[ -f "$ns1" ]] || "$build/bench/generate-ns1" "$rows" "$ns1"
logs=("$summary" "$wigle" "$ns1")
names=("summary export" "WiGLE CSV" ".ns1 log")
times=("" "" "")
peaks=("" "" "")
for _ in 1 2 3; do
  for i in "${!logs[@]}"; do
    result="$(run "${logs[$i]}")"
    times[$i]=$(least "${times[$i]}" "$(seconds "$result")")
    peaks[$i]=$(least "${peaks[$i]}" "$(megabytes "$result")")
  done
done
echo "== $rows records"
for i in "${!logs[@]}"; do
  printf '%-15s %5s MB  %s s  peak %s MB' "${names[$i]}" "$(du -m "${logs[$i]}" | cut -f1)" "${times[$i]}" "${peaks[$i]}"
  if ((i > 0)); then
    awk -v t="${times[$i]}" -v s="${times[0]}" -v p="${peaks[$i]}" -v q="${peaks[0]}" \
      'BEGIN { printf "  (/ export: time %.2f, peak memory %.2f)", t / s, p / q }'
  fi
  echo
done

for count in ${networks[@]}; do
  netxml="$data/kismet-$count.netxml"
  [[ -f "$netxml" ]] || "$build/bench/generate-netxml" "$count" "$netxml"
  echo "netxml $count networks  $(du -m "$netxml" | cut -f1) MB  $(run "$netxml")"
done
