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

source "$(dirname "$0")/driving-windows.sh"

# The notice before a conversion and the report after it, each answered.
# The progress dialog between them bears the same title, and Enter would
# cancel it: a window is answered once it has stayed a second, which the
# conversion of a small log never takes.
waitForWindow '^Tarnivo$' "$program" || fail "the program showed no message"
while window="$(visibleWindow '^Tarnivo$')" && [[ -n $window ]]; do
  sleep 1
  [[ $(visibleWindow '^Tarnivo$') == "$window" ]] && pressKeys "$window" Return && sleep 1
done

waitForWindow ': Tarnivo$' "$program" || fail "the program showed no main window"
main="$window"
# Each command in the tab order after the instructions, and the file it saves.
for file in map.html GoogleEarth.kml; do
  pressKeys "$main" Tab Return
  for _ in $(seq 60); do
    [[ -s $desktop/$file ]] && break
    sleep 0.5
  done
  [[ -s $desktop/$file ]] || fail "the command that saves $file wrote nothing on the desktop"
done
grep -q '<Placemark>' "$desktop/GoogleEarth.kml" || fail "GoogleEarth.kml holds no access point"
echo "window-given-a-log.sh: the window converted the log it was given and saved both files"
