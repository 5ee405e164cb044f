#!/usr/bin/env bash
# Builds the release files into dist/: tarnivo_<version>_amd64.deb, the
# Debian package, and tarnivo-<version>-win64.zip, the programs for Windows
# with their site. Each comes from a build of its own without the tests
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

# The Windows build takes the expat sources that build-windows fetched, when
# it did, instead of downloading them again.
if [[ -d build-windows/expat-source && ! -e build-package-windows/expat-source ]]; then
  mkdir -p build-package-windows
  ln -s ../build-windows/expat-source build-package-windows/expat-source
fi
scripts/build-windows.sh build-package-windows -DCMAKE_BUILD_TYPE=Release -DTARNIVO_BUILD_TESTS=OFF
(cd build-package-windows && cpack -G ZIP -B cpack)
takePackage build-package-windows/cpack 'tarnivo-*-win64.zip'
