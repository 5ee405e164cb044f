# The set-up every benchmark script shares, sourced after `cd` to the top
# of the tree: a Release build without the tests in build-bench (or the
# folder BUILD names, taken as it is), the targets given built in it, and a
# folder for the generated logs.
#   source bench/setup.sh TARGET...
build="${BUILD:-build-bench}"
if [[ -z "${BUILD:-}" ]]; then
  scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "$@" >/dev/null
data="$build/bench-data"
mkdir -p "$data"

# "SECONDS s  peak MB" of one run of tarnivo-convert with the arguments
# given, into an empty folder.
run() {
  rm -rf "$data/out" && mkdir -p "$data/out"
  "$build/bench/measure-command" "$build/app/tarnivo-convert" "$@" -o "$data/out" 2>/dev/null | grep -v '^Converted'
}

# Figures out of "S s  peak M MB", and the smaller of two.
seconds() { awk '{ print $1 }' <<<"$1"; }
megabytes() { awk '{ print $4 }' <<<"$1"; }
least() { if [[ -z "$1" ]] || awk -v a="$2" -v b="$1" 'BEGIN { exit !(a < b) }'; then echo "$2"; else echo "$1"; fi; }

# "  (time T, peak memory P)": a run's figures over those of the run it is
# set against.
#   ratios SECONDS PEAK BASE_SECONDS BASE_PEAK
ratios() {
  awk -v t="$1" -v p="$2" -v s="$3" -v q="$4" 'BEGIN { printf "  (time %.2f, peak memory %.2f)\n", t / s, p / q }'
}
