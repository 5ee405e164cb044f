#!/usr/bin/env bash
# What the detailed outputs cost tarnivo-convert beside the default pair, on
# the generated drive of RECORDS access points (default 1M; generate-export,
# the drive of bench/run.sh and bench/page/): wall time and peak memory, as
# /usr/bin/time gives them, of the default pair, of --details and of
# --one-per-ap --details, each with its ratios to the default's, best of RUNS
# (default 3) taken in turns. The aims at 1M: --details within 2x the
# default's time and 400 MB, --one-per-ap --details within 3x and 500 MB.
# Then the drive path's vertices before and after simplifying. The load is
# printed with the figures.
#   bench/details.sh [RECORDS] [RUNS]
# BUILD names another build folder to take the programs from (default
# build-bench, built here in Release).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/setup.sh generate-export tarnivo-convert path-vertices
records="${1:-1000000}"
runs="${2:-3}"
drive="$data/export-$records.kivel"
[[ -f "$drive" ]] || "$build/bench/generate-export" "$records" "$drive"

modes=("" "--details" "--one-per-ap --details")
names=("default pair" "--details" "--one-per-ap --details")

# "SECONDS s  peak MB MB" of one run, as /usr/bin/time measures it.
timed() {
  rm -rf "$data/out" && mkdir -p "$data/out"
  # shellcheck disable=SC2086 # the options are words
  /usr/bin/time -f '%e s  peak %M' -o "$data/time.txt" "$build/app/tarnivo-convert" $1 "$drive" -o "$data/out" \
    >/dev/null 2>&1
  awk '{ printf "%s s  peak %.1f MB\n", $1, $4 / 1024 }' "$data/time.txt"
}

echo "load before: $(uptime)"
times=() peaks=()
for _ in $(seq "$runs"); do
  for i in "${!modes[@]}"; do
    result="$(timed "${modes[$i]}")"
    times[$i]=$(least "${times[$i]:-}" "$(seconds "$result")")
    peaks[$i]=$(least "${peaks[$i]:-}" "$(megabytes "$result")")
  done
done
echo "== $records records ($(du -m "$drive" | cut -f1) MB drive), best of $runs"
for i in "${!modes[@]}"; do
  printf '%-24s %6s s  peak %7s MB' "${names[$i]}" "${times[$i]}" "${peaks[$i]}"
  ratios "${times[$i]}" "${peaks[$i]}" "${times[0]}" "${peaks[0]}"
done
"$build/bench/path-vertices" "$drive"
echo "load after: $(uptime)"
