#!/usr/bin/env bash
# The window program given a log at start, as a file manager or Explorer
# starts it: its messages are answered with Enter, then the keyboard takes
# the focus from the instructions to each command in turn and presses it,
# and the page and the document must reach the desktop. Both commands can
# only be pressed when the conversion has enabled them.
#   window-given-a-log.sh DESKTOP COMMAND... LOG
# COMMAND is the program, after its launcher (Wine) if it has one. Without
# a display of its own the script starts again on a virtual one (Xvfb).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
desktop="$1"
shift
fail() {
  echo "window-given-a-log.sh: $*" >&2
  exit 1
}
rm -f "$desktop/map.html" "$desktop/GoogleEarth.kml"
mkdir -p "$desktop"

"$@" &
program=$!
stop() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  # Wine's processes outlive the program's; the display must outlive them.
  if [[ -n ${TARNIVO_WINESERVER:-} ]]; then
    "$TARNIVO_WINESERVER" -k || true
  fi
}
trap stop EXIT

# Windows appear as slowly as a loaded machine starts the program.
visibleWindow() {
  { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n 1
}
waitForWindow() {
  for _ in $(seq 120); do
    window="$(visibleWindow "$1")"
    [[ -n $window ]] && return 0
    kill -0 "$program" 2>/dev/null || fail "the program ended before showing \"$1\""
    sleep 0.5
  done
  fail "no window \"$1\" appeared"
}
# The pointer over a window gives it the keyboard: no window manager runs.
pressKeys() {
  xdotool mousemove --window "$1" 10 10
  sleep 0.3
  shift
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# The notice before a conversion and the report after it, each answered.
waitForWindow '^Tarnivo$'
while window="$(visibleWindow '^Tarnivo$')" && [[ -n $window ]]; do
  pressKeys "$window" Return
  sleep 1
done

waitForWindow ': Tarnivo$'
main="$window"
pressKeys "$main" Tab Return
for _ in $(seq 60); do
  [[ -s $desktop/map.html ]] && break
  sleep 0.5
done
[[ -s $desktop/map.html ]] || fail "the map command wrote no map.html on the desktop"
pressKeys "$main" Tab Return
for _ in $(seq 60); do
  [[ -s $desktop/GoogleEarth.kml ]] && break
  sleep 0.5
done
[[ -s $desktop/GoogleEarth.kml ]] || fail "the Earth command wrote no GoogleEarth.kml on the desktop"
grep -q '<Placemark>' "$desktop/GoogleEarth.kml" || fail "GoogleEarth.kml holds no access point"
echo "window-given-a-log.sh: the window converted the log it was given and saved both files"
