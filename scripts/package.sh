#!/usr/bin/env bash
# Builds the release files into dist/: tarnivo_<version>_amd64.deb, the
# Debian package, tarnivo-<version>-win64.zip, the programs for Windows
# with their site, tarnivo-<version>-x64.msi, the same as a per-user
# installer (packaging/windows), and SHA256SUMS of the three. The version is
# the CMake project's. Needs the test tools of scripts/install-deps.sh
# (TARNIVO_INSTALL_TEST_TOOLS=1) for dpkg-shlibdeps and MinGW-w64.
#
# Without arguments each comes from a build of its own without the tests
# (build-package, build-package-windows). Given a Linux and a Windows build
# that are built already, it packages those instead: ./test.sh hands it its
# own, configured for it (the Debian package's flags, under /usr).
#   scripts/package.sh [LINUX-BUILD WINDOWS-BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p dist
linuxBuild="${1:-}"
windowsBuild="${2:-}"

# Moves the one file CPack made in FOLDER into dist/ and names it.
takePackage() {
  local folder="$1" pattern="$2" made
  made="$(find "$folder" -maxdepth 1 -name "$pattern")"
  rm -f dist/"$pattern"
  mv "$made" dist/
  echo "package.sh: dist/$(basename "$made") ($(du -k "dist/$(basename "$made")" | cut -f1) KiB)"
}

if [[ -z $linuxBuild ]]; then
  linuxBuild=build-package
  source scripts/debian-build-flags.sh
  scripts/build.sh "$linuxBuild" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTARNIVO_BUILD_TESTS=OFF
fi
(cd "$linuxBuild" && cpack -G DEB -B cpack)
takePackage "$linuxBuild"/cpack 'tarnivo_*_amd64.deb'

if [[ -z $windowsBuild ]]; then
  windowsBuild=build-package-windows
  # It takes the sources of expat, SQLite and zlib that build-windows
  # fetched, when it did, instead of downloading them again.
  mkdir -p "$windowsBuild"
  for source in expat-source sqlite-source zlib-source; do
    if [[ -d build-windows/$source && ! -e $windowsBuild/$source ]]; then
      ln -s ../build-windows/$source "$windowsBuild"/$source
    fi
  done
  scripts/build-windows.sh "$windowsBuild" -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF
fi
(cd "$windowsBuild" && cpack -G ZIP -B cpack)
takePackage "$windowsBuild"/cpack 'tarnivo-*-win64.zip'

# The installer holds the zip's files.
zip="$(echo dist/tarnivo-*-win64.zip)"
version="$(basename "$zip" -win64.zip)"
version="${version#tarnivo-}"
rm -rf "$windowsBuild"/msi-files
mkdir -p "$windowsBuild"/msi-files
(cd "$windowsBuild"/msi-files && unzip -q "$OLDPWD/$zip")
rm -f dist/tarnivo-*-x64.msi
packaging/windows/build-msi.sh "$version" "$windowsBuild"/msi-files/tarnivo-"$version"-win64 \
  dist/tarnivo-"$version"-x64.msi
echo "package.sh: dist/tarnivo-$version-x64.msi ($(du -k "dist/tarnivo-$version-x64.msi" | cut -f1) KiB)"

(cd dist && sha256sum tarnivo_*_amd64.deb tarnivo-*-win64.zip tarnivo-*-x64.msi >SHA256SUMS)
