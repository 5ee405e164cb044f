#!/usr/bin/env bash
# Runs inside a fresh Debian 12 root, as root, from the folder that holds the
# Debian package: installs it as a user would, with only the dependencies it
# names, and tries what the user meets: the converter on the bundled example,
# the manual page, the desktop entry and AppStream metadata, and the window.
set -euo pipefail
cd "$(dirname "$0")"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

fail() {
  echo "in-fresh-debian.sh: $*" >&2
  exit 1
}

apt-get install -y -q --no-install-recommends ./tarnivo_*_amd64.deb

# The converter runs from /usr/bin and points the page at the installed site.
mkdir converted
tarnivo-convert /usr/share/doc/tarnivo/examples/sydney-walk.kivel -o converted
for file in map.html GoogleEarth.kml; do
  [[ -s converted/$file ]] || fail "tarnivo-convert wrote no $file"
done
grep -q 'src="file:///usr/share/tarnivo/web/google.js"' converted/map.html ||
  fail "map.html does not load the installed site's google.js"
[[ -f /usr/share/tarnivo/web/google.js ]] || fail "the site's google.js is not installed"
version="$(tarnivo-convert --version | head -n 1)"
[[ $version == "tarnivo-convert $(dpkg-query -W -f='${Version}' tarnivo)" ]] ||
  fail "tarnivo-convert --version says '$version', not the package's version"

# The manual pages as man shows them.
MANWIDTH=80 man tarnivo-convert | grep -q 'tarnivo-convert - turn Wi-Fi scanner logs' ||
  fail "man tarnivo-convert shows no page"
MANWIDTH=80 man tarnivo | grep -q 'tarnivo - map logged Wi-Fi access points' || fail "man tarnivo shows no page"

desktop-file-validate /usr/share/applications/tarnivo.desktop
# The logs' kinds reach the MIME database, so file managers offer Tarnivo.
[[ -f /usr/share/mime/packages/tarnivo.xml ]] || fail "the logs' MIME types are not installed"
# The screenshot and home page are not fetched: the test has no web.
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml

# The window under Xvfb: its title appears within 90 s, however slowly a
# loaded machine starts it; what the program said is shown when it does not.
cat >show-window.sh <<'SHOW'
# On the virtual display, whatever platform the test run chose for Qt.
QT_QPA_PLATFORM=xcb tarnivo 2>tarnivo.err &
program=$!
title=""
for _ in $(seq 90); do
  # xdotool matches names without regard to case, and Qt keeps hidden
  # windows named after the program: only a shown window with the title.
  for window in $(xdotool search --onlyvisible --name 'Tarnivo' 2>/dev/null); do
    name="$(xdotool getwindowname "$window" 2>/dev/null)" || continue
    [[ $name == *Tarnivo* ]] && title="$name"
  done
  [[ -n $title ]] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[[ -n $title ]] || cat tarnivo.err >&2
echo "$title"
SHOW
title="$(xvfb-run -a bash show-window.sh)"
[[ $title == *Tarnivo* ]] || fail "tarnivo showed no window titled Tarnivo"
echo "in-fresh-debian.sh: tarnivo showed its window \"$title\""
echo "in-fresh-debian.sh: the package installs and works"
