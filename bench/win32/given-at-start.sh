#!/usr/bin/env bash
# Times a window program given a log at start, as a double click starts it:
# from its start to its first message (the notice before a conversion, shown
# once the main window is up), and from that notice answered to the report
# after the conversion, past the progress dialog of the same title, as
# first seen. Prints
# "UP s  CONVERTED s". Runs on a display (xvfb-run), for tarnivo.exe under
# Wine and for tarnivo on Linux alike. The log must end in a line that is
# skipped, so that a report follows the conversion, and convert within a
# second (100k access points do), so that the progress dialog, when it is
# seen at all, has gone before a window is taken for the report.
#   bench/win32/given-at-start.sh COMMAND... LOG
set -euo pipefail
source "$(dirname "$0")/../../tests/windows/driving-windows.sh"
now() { date +%s.%N; }

start=$(now)
"$@" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
waitForWindow '^Tarnivo$' "$program"
up=$(now)
notice="$window"
xdotool mousemove --window "$notice" 10 10
sleep 0.3
answered=$(now)
xdotool key Return
# The report is the first window of the title, other than the notice, that
# stays: the progress dialog before it goes, and may be gone before a look.
candidate=""
while :; do
  window="$(visibleWindow '^Tarnivo$')"
  if [[ -n $window && $window != "$notice" ]]; then
    if [[ $window != "$candidate" ]]; then
      candidate="$window"
      seen=$(now)
    elif awk -v s="$seen" -v n="$(now)" 'BEGIN { exit !(n - s >= 1) }'; then
      break
    fi
  fi
  kill -0 "$program" 2>/dev/null || exit 1
  ((SECONDS < 600)) || {
    echo "no report after the conversion within 600 s" >&2
    exit 1
  }
  sleep 0.05
done
converted="$seen"
awk -v s="$start" -v u="$up" -v a="$answered" -v c="$converted" 'BEGIN { printf "%.2f s  %.2f s\n", u - s, c - a }'
