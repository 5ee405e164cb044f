#!/usr/bin/env bash
# Times tarnivo-convert on a Kismet .kismet log of PACKETS packets (default
# 1M) beside the same sightings as a WiGLE CSV, with and without
# --one-per-ap, and prints wall time and peak memory and the ratios of the
# log's figures to the CSV's; then a log of a tenth of the packets, whose
# peak memory should be the same without --one-per-ap (with it, every
# sighting is kept for placing, as for any log). Best of three each, the two formats taken
# in turns, so that a busy machine weighs on both alike; the load is
# printed with the figures.
#   bench/kismet.sh [PACKETS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh generate-kismet measure-command tarnivo-convert
packets="${1:-1000000}"

generate() {
  [[ -f "$data/kismet-$1.kismet" ]] || "$build/bench/generate-kismet" "$1" "$data/kismet-$1.kismet" "$data/kismet-$1.csv"
}
generate "$packets"
generate "$((packets / 10))"
echo "load before: $(uptime)"
for options in "" "--one-per-ap"; do
  logs=("$data/kismet-$packets.csv" "$data/kismet-$packets.kismet" "$data/kismet-$((packets / 10)).kismet")
  names=("WiGLE CSV" ".kismet log" ".kismet, a tenth")
  times=("" "" "")
  peaks=("" "" "")
  for _ in 1 2 3; do
    for i in "${!logs[@]}"; do
      result="$(run "${logs[$i]}" $options)"
      times[$i]=$(least "${times[$i]}" "$(seconds "$result")")
      peaks[$i]=$(least "${peaks[$i]}" "$(megabytes "$result")")
    done
  done
  echo "== $packets packets ${options:-(one record per access point)}"
  for i in "${!logs[@]}"; do
    printf '%-17s %5s MB  %s s  peak %s MB' "${names[$i]}" "$(du -m "${logs[$i]}" | cut -f1)" "${times[$i]}" \
      "${peaks[$i]}"
    if ((i == 1)); then
      awk -v t="${times[1]}" -v s="${times[0]}" -v p="${peaks[1]}" -v q="${peaks[0]}" \
        'BEGIN { printf "  (/ CSV: time %.2f, peak memory %.2f)", t / s, p / q }'
    fi
    echo
  done
done
echo "load after: $(uptime)"
