#!/usr/bin/env bash
# Tries the release files that scripts/package.sh put into dist/ as their
# users meet them:
# - lintian finds no error in the Debian package;
# - in a fresh Debian 12 root, made by mmdebstrap for this run and removed
#   after it, the package installs with its dependencies and works
#   (in-fresh-debian.sh);
# - the Windows zip, unpacked into an empty folder, converts the example
#   under Wine in a fresh prefix, with no DLL but Wine's own on the path;
# - the Windows installer installs, upgrades and uninstalls under Wine
#   (installer-under-wine.sh);
# - SHA256SUMS holds the packages' sums.
# Runs as root (mmdebstrap makes the root as root); prints how long each
# part took.
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
debs=(dist/tarnivo_*_amd64.deb)
zips=(dist/tarnivo-*-win64.zip)
msis=(dist/tarnivo-*-x64.msi)
[[ -f ${debs[0]} && -f ${zips[0]} && -f ${msis[0]} ]] || {
  echo "smoke-test.sh: dist/ has no package; run scripts/package.sh" >&2
  exit 1
}
deb="${debs[0]}"
zip="${zips[0]}"
work="$(mktemp -d)"
# Wine's server of the test's prefix is stopped before its folder goes, if
# it has not ended by itself by then.
trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

lintian --fail-on error --tag-display-limit 0 "$deb"
lintianDone=$SECONDS

# mmdebstrap's null target: the root lives in a temporary folder that it
# removes when the hooks are done. The package lists are kept for apt.
mkdir "$work/debian"
cp "$deb" tests/packaging/in-fresh-debian.sh "$work/debian/"
TMPDIR=/var/tmp mmdebstrap --variant=apt --skip=cleanup/apt/lists \
  --include=man-db,desktop-file-utils,appstream,xvfb,xauth,xdotool \
  --customize-hook="copy-in $work/debian /tmp" \
  --customize-hook='chroot "$1" /tmp/debian/in-fresh-debian.sh' \
  bookworm /dev/null
debianDone=$SECONDS

# The zip in an empty folder, run by Wine's loader in a prefix of its own.
mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$OLDPWD/$zip")
folder="$(echo "$work"/unpacked/tarnivo-*-win64)"
expected=(tarnivo.exe tarnivo-convert.exe README.txt LICENSE.txt web/google.js examples/sydney-walk.kivel)
for file in "${expected[@]}"; do
  [[ -f $folder/$file ]] || {
    echo "smoke-test.sh: $zip holds no $file" >&2
    exit 1
  }
done
wine=(env -u DISPLAY -u WAYLAND_DISPLAY -u WINEPATH WINEPREFIX="$work/wine" WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml= /usr/lib/wine/wine64)
mkdir "$work/converted"
"${wine[@]}" "$folder/tarnivo-convert.exe" "$folder/examples/sydney-walk.kivel" -o "$work/converted"
for file in map.html GoogleEarth.kml; do
  [[ -s $work/converted/$file ]] || {
    echo "smoke-test.sh: tarnivo-convert.exe wrote no $file" >&2
    exit 1
  }
done
# The page loads the site beside the program, wherever the zip was unpacked.
grep -q "src=\"file:///Z:${folder}/web/google.js\"" "$work/converted/map.html" || {
  echo "smoke-test.sh: map.html does not load google.js from the unpacked zip" >&2
  exit 1
}
zipDone=$SECONDS

version="$(basename "$zip" -win64.zip)"
tests/packaging/installer-under-wine.sh "${msis[0]}" "$folder" "${version#tarnivo-}"
(cd dist && sha256sum --check --quiet SHA256SUMS)
echo "Packages: lintian $((lintianDone - start)) s, Debian root $((debianDone - lintianDone)) s," \
  "zip under Wine $((zipDone - debianDone)) s, installer under Wine $((SECONDS - zipDone)) s"
