#!/usr/bin/env bash
# Fetches the sources of one of Debian bookworm's packages for the Windows
# build (expat, sqlite3, zlib), as Debian ships none of them built for
# MinGW-w64. apt downloads the source
# package with a configuration of its own under FOLDER, so the machine's
# sources, package lists and caches stay as they are, and checks the signed
# Release files and the hash of every file; dpkg-source unpacks it with
# Debian's patches applied into FOLDER/package. A second run finds it there
# and downloads nothing.
#
# Usage: fetch-debian-source.sh PACKAGE FOLDER
set -euo pipefail
package="$1"
folder="$(realpath -m "$2")"
unpacked="$folder/package"
stamp="$folder/unpacked-version"
if [[ -f "$stamp" && -d "$unpacked" ]]; then
  exit 0
fi

apt="$folder/apt"
rm -rf "$apt" "$unpacked" "$stamp"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/download"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
# The source packages come from the archives the machine's own apt sources
# name for bookworm and its security updates, wherever its mirror is.
mapfile -t archives < <(apt-get indextargets --no-release-info \
  --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk '$1 == "deb" && ($3 == "bookworm" || $3 == "bookworm-security") && $4 == "main" { print $2, $3 }' | sort -u)
if ((${#archives[@]} == 0)); then
  echo "fetch-debian-source.sh: the machine's apt sources name no archive of Debian bookworm's main" >&2
  exit 1
fi
for archive in "${archives[@]}"; do
  echo "deb-src [signed-by=$keyring] $archive main"
done >"$apt/sources.list"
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
if ! apt-get "${options[@]}" source --download-only "$package"; then
  echo "fetch-debian-source.sh: taking bookworm's $package instead of bookworm-security's" >&2
  rm -f ./*.dsc
  apt-get "${options[@]}" source --download-only "$package/bookworm"
fi
dsc="$(ls ./*.dsc)"
dpkg-source -x "$dsc" "$unpacked"
basename "$dsc" .dsc >"$stamp"
echo "fetch-debian-source.sh: $(cat "$stamp") unpacked into $unpacked"
