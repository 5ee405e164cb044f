#!/usr/bin/env bash
# Fetches the sources of Debian bookworm's expat for the Windows build, as
# Debian ships no expat built for MinGW-w64. apt downloads the source
# package with a configuration of its own under FOLDER, so the machine's
# sources, package lists and caches stay as they are, and checks the signed
# Release files and the hash of every file; dpkg-source unpacks it with
# Debian's patches applied into FOLDER/package. A second run finds it there
# and downloads nothing.
#
# Usage: fetch-expat-source.sh FOLDER
set -euo pipefail
folder="$(realpath -m "$1")"
unpacked="$folder/package"
stamp="$folder/unpacked-version"
if [[ -f "$stamp" && -f "$unpacked/expat/lib/xmlparse.c" ]]; then
  exit 0
fi

apt="$folder/apt"
rm -rf "$apt" "$unpacked" "$stamp"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/download"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt/sources.list" <<SOURCES
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
SOURCES
# The download folder belongs to whoever builds, so apt downloads as that
# user instead of its sandbox user; the hashes are checked all the same.
options=(
  -q
  -o "Dir::Etc::SourceList=$apt/sources.list"
  -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt/lists"
  -o "Dir::Cache=$apt/cache"
  -o "APT::Sandbox::User=$(id -un)"
)
apt-get "${options[@]}" update

cd "$apt/download"
# bookworm-security's version is the newest; some mirrors hold only its
# original tarball, and then bookworm's own version is taken.
if ! apt-get "${options[@]}" source --download-only expat; then
  echo "fetch-expat-source.sh: taking bookworm's expat instead of bookworm-security's" >&2
  rm -f ./*.dsc
  apt-get "${options[@]}" source --download-only expat/bookworm
fi
dsc="$(ls ./*.dsc)"
dpkg-source -x "$dsc" "$unpacked"
basename "$dsc" .dsc >"$stamp"
echo "fetch-expat-source.sh: $(cat "$stamp") unpacked into $unpacked"
