#!/usr/bin/env bash
# Tries the Windows installer as a user meets it, in a fresh Wine prefix of
# its own, without a display:
# - msiexec /i /qn installs without administrator rights into the user's
#   own programs folder, with a Start menu shortcut and an entry in Apps and
#   Features;
# - the installed tarnivo-convert.exe converts the example;
# - "Open with" offers Tarnivo for .ns1, .kivel, .csv, .netxml and .kismet, and no
#   ending's default program is taken;
# - a later version installed over it leaves one version, its own;
# - msiexec /x /qn removes every file it put there, the shortcut and the
#   registry values.
# Prints the installer's size and how long installing and removing took.
#
# Usage: installer-under-wine.sh INSTALLER.msi ZIP_FOLDER VERSION
set -euo pipefail
msi="$(realpath "$1")" files="$2" version="$3"
work="$(mktemp -d)"
# Wine's server of the prefix is stopped before its folder goes, if it has
# not ended by itself by then.
trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
wine=(env -u DISPLAY -u WAYLAND_DISPLAY -u WINEPATH WINEPREFIX="$work/wine" WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml= LANG=C.UTF-8 /usr/lib/wine/wine64)
fail() {
  echo "installer-under-wine.sh: $*" >&2
  exit 1
}
regQuery() { "${wine[@]}" reg query "$@" 2>/dev/null | tr -d '\r'; }

"${wine[@]}" wineboot --init >/dev/null 2>&1
user="$(regQuery 'HKCU\Volatile Environment' /v USERNAME | sed -n 's/.*REG_SZ *//p')"
[[ -n "$user" ]] || user="$(id -un)"
installed="$work/wine/drive_c/users/$user/AppData/Local/Programs/Tarnivo"
shortcut="$work/wine/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnivo.lnk"

started=$SECONDS
"${wine[@]}" msiexec /i "$msi" /qn || fail "msiexec /i failed"
installTime=$((SECONDS - started))
for file in tarnivo.exe tarnivo-convert.exe README.txt LICENSE.txt web/google.js examples/sydney-walk.kivel; do
  [[ -f "$installed/$file" ]] || fail "the installer put no $file into $installed"
done
[[ -f "$shortcut" ]] || fail "the installer made no Start menu shortcut"
regQuery 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | grep -q "DisplayName *REG_SZ *Tarnivo" ||
  fail "Apps and Features lists no Tarnivo"

mkdir "$work/converted"
"${wine[@]}" "$installed/tarnivo-convert.exe" "$installed/examples/sydney-walk.kivel" -o "$work/converted" >/dev/null
[[ -s "$work/converted/map.html" ]] || fail "the installed tarnivo-convert.exe wrote no map.html"

for ending in .ns1 .kivel .csv .netxml .kismet; do
  regQuery "HKCU\\Software\\Classes\\$ending\\OpenWithProgids" | grep -q "Tarnivo.Log" ||
    fail "Open with offers no Tarnivo for $ending"
  if regQuery "HKCU\\Software\\Classes\\$ending" /ve | grep "REG_SZ" | grep -qv "(value not set)"; then
    fail "the installer made itself the default program of $ending"
  fi
done
regQuery 'HKCU\Software\Classes\Applications\tarnivo.exe\shell\open\command' | grep -qF 'tarnivo.exe" "%1"' ||
  fail "the application's open command is missing"

# A later version over this one: one entry, the later version, the same files.
IFS=. read -r major minor patch <<<"$version"
later="$major.$minor.$((patch + 1))"
filesBefore="$(find "$installed" -type f | wc -l)"
"$(dirname "$0")/../../packaging/windows/build-msi.sh" "$later" "$files" "$work/later.msi"
"${wine[@]}" msiexec /i "$work/later.msi" /qn || fail "msiexec /i of version $later failed"
versions="$(regQuery 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
  grep -A20 "DisplayName *REG_SZ *Tarnivo" | sed -n 's/.*DisplayVersion *REG_SZ *//p')"
[[ "$versions" == "$later" ]] || fail "after the upgrade Apps and Features lists versions: $versions"
[[ "$(find "$installed" -type f | wc -l)" == "$filesBefore" ]] || fail "the upgrade left other files"

started=$SECONDS
"${wine[@]}" msiexec /x "$work/later.msi" /qn || fail "msiexec /x failed"
removeTime=$((SECONDS - started))
[[ ! -e "$installed" ]] || fail "uninstalling left $(find "$installed" | head -3)"
[[ ! -e "$shortcut" ]] || fail "uninstalling left the Start menu shortcut"
if regQuery 'HKCU\Software\Classes\.ns1\OpenWithProgids' | grep -q "Tarnivo.Log"; then
  fail "uninstalling left Tarnivo in Open with"
fi
echo "Installer: $(du -k "$msi" | cut -f1) KiB, installed in $installTime s, removed in $removeTime s under Wine"
