#!/usr/bin/env bash
# Runs a fuzzing campaign of SECONDS (default 60) over every format the
# readers read, and prints executions, coverage and findings.
#
#   fuzz/run-campaign.sh 600
#
# Builds the fuzzer in build-fuzz with clang, every part of the conversion
# instrumented for coverage, AddressSanitizer and UndefinedBehaviorSanitizer.
# The campaign starts from fuzz/corpus and keeps what it learns in
# build-fuzz/corpus, so that the next campaign goes on from there. Each
# finding is an input in build-fuzz/findings; replay one with
#   build-fuzz/fuzz/log-fuzzer build-fuzz/findings/crash-...
# and turn it into a fixture of the regular tests (tests/data/) once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run-campaign.sh [SECONDS]" >&2
  exit 2
fi
target=log
seeds=fuzz/corpus
learnt=corpus
options=(-dict=fuzz/export.dict -max_len=32768)

build=build-fuzz
instrumentation="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
# The configure output shows what the build leaves out (a fuzzer without
# libFuzzer or libxml2); the build's own output stays quiet.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$instrumentation" -DTARNIVO_BUILD_TESTS=OFF
cmake --build "$build" --target "$target-fuzzer" -j "$(nproc)" >/dev/null

mkdir -p "$build/$learnt" "$build/findings"
log="$build/campaign.log"
findingsBefore=$(find "$build/findings" -type f | wc -l)
status=0
started=$SECONDS
"$build/fuzz/$target-fuzzer" "$build/$learnt" "$seeds" \
  "${options[@]}" -timeout=10 -rss_limit_mb=2048 -use_value_profile=1 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/" \
  >"$log" 2>&1 || status=$?
elapsed=$((SECONDS - started))

stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
echo "Campaign of ${elapsed} s (of ${seconds} s asked): $(stat number_of_executed_units) executions," \
  "$(stat average_exec_per_sec) per second, peak memory $(stat peak_rss_mb) MB"
echo "Coverage: $(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last") edges," \
  "$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last") features," \
  "corpus of $(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last") inputs ($(stat new_units_added) new in this campaign)"
findings=$(($(find "$build/findings" -type f | wc -l) - findingsBefore))
echo "Findings: $findings (in $build/findings; log in $log)"
if ((status != 0 || findings > 0)); then
  grep -E -A12 '^(==[0-9]+==ERROR|[^ ].*:$|SUMMARY)' "$log" | head -40 >&2 || true
  exit 1
fi
