#!/usr/bin/env bash
# Builds the Windows installer of one version from the files of the Windows
# zip (the programs, README.txt, LICENSE.txt, examples/ and web/), with
# wixl and wixl-heat (Debian's wixl package): tarnivo.wxs names the
# programs, the shortcut and the registry values; the site's files are
# listed from the folder.
#
# Usage: build-msi.sh VERSION FILES_FOLDER OUTPUT.msi
set -euo pipefail
version="$1" files="$2" output="$(realpath -m "$3")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# wixl finds the files by paths relative to where it runs.
cd "$files"
find web -type f | LC_ALL=C sort |
  wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group Site --var var.Files --win64 >"$work/site.wxs"
icon="$(realpath --relative-to=. "$here/../../windows/icons/tarnivo.ico")"
wixl --arch x64 -D Version="$version" -D Files=. -D Icon="$icon" -D Win64=yes -o "$output" "$here/tarnivo.wxs" "$work/site.wxs"
