# Finding and answering the window programs' windows on a virtual display
# with xdotool, sourced by the scripts that drive a whole program. No window
# manager runs there: the pointer over a window gives it the keyboard.

# The first visible window whose name matches the pattern, or nothing.
visibleWindow() {
  { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n 1
}

# Sets `window` to the first visible window matching the pattern, waiting
# for it as long as a loaded machine may take; fails when the process given
# ends first or the wait runs out.
waitForWindow() {
  local pattern="$1" process="$2"
  for _ in $(seq 600); do
    window="$(visibleWindow "$pattern")"
    [[ -n $window ]] && return 0
    kill -0 "$process" 2>/dev/null || {
      echo "the program ended before showing \"$pattern\"" >&2
      return 1
    }
    sleep 0.1
  done
  echo "no window \"$pattern\" appeared" >&2
  return 1
}

# The keys given, in turn, to the window given.
pressKeys() {
  xdotool mousemove --window "$1" 10 10
  sleep 0.3
  shift
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}
