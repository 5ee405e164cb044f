#!/usr/bin/env bash
# Builds the release files into dist/: tarnivo_<version>_amd64.deb, the
# Debian package, tarnivo-<version>-win64.zip, the programs for Windows
# with their site, tarnivo-<version>-x64.msi, the same as a per-user
# installer (packaging/windows), and SHA256SUMS of the three. Each comes from a build of its own without the tests
# (build-package, build-package-windows), configured as installed: the Debian
# package under /usr, the zip as one folder. The version is the CMake
# project's. Needs the test tools of scripts/install-deps.sh
# (TARNIVO_INSTALL_TEST_TOOLS=1) for dpkg-shlibdeps and MinGW-w64.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p dist

# Moves the one file CPack made in FOLDER into dist/ and names it.
takePackage() {
  local folder="$1" pattern="$2" made
  made="$(find "$folder" -maxdepth 1 -name "$pattern")"
  rm -f dist/"$pattern"
  mv "$made" dist/
  echo "package.sh: dist/$(basename "$made") ($(du -k "dist/$(basename "$made")" | cut -f1) KiB)"
}

# Built with all the hardening flags that Debian offers its packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTARNIVO_BUILD_TESTS=OFF
(cd build-package && cpack -G DEB -B cpack)
takePackage build-package/cpack 'tarnivo_*_amd64.deb'

# The Windows build takes the sources of expat, SQLite and zlib that
# build-windows fetched, when it did, instead of downloading them again.
mkdir -p build-package-windows
for source in expat-source sqlite-source zlib-source; do
  if [[ -d build-windows/$source && ! -e build-package-windows/$source ]]; then
    ln -s ../build-windows/$source build-package-windows/$source
  fi
done
scripts/build-windows.sh build-package-windows -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF
(cd build-package-windows && cpack -G ZIP -B cpack)
takePackage build-package-windows/cpack 'tarnivo-*-win64.zip'

# The installer holds the zip's files.
zip="$(echo dist/tarnivo-*-win64.zip)"
version="$(basename "$zip" -win64.zip)"
version="${version#tarnivo-}"
rm -rf build-package-windows/msi-files
mkdir -p build-package-windows/msi-files
(cd build-package-windows/msi-files && unzip -q "$OLDPWD/$zip")
rm -f dist/tarnivo-*-x64.msi
packaging/windows/build-msi.sh "$version" build-package-windows/msi-files/tarnivo-"$version"-win64 \
  dist/tarnivo-"$version"-x64.msi
echo "package.sh: dist/tarnivo-$version-x64.msi ($(du -k "dist/tarnivo-$version-x64.msi" | cut -f1) KiB)"

(cd dist && sha256sum tarnivo_*_amd64.deb tarnivo-*-win64.zip tarnivo-*-x64.msi >SHA256SUMS)
