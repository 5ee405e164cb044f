#!/usr/bin/env bash
# Installs what building, running and testing Tarnivo needs, from Debian's
# packages and the npm registry. Quick when everything is already present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev
  libexpat1-dev
  # Kismet's .kismet logs are SQLite databases.
  libsqlite3-dev
  # Deflates the .kmz.
  zlib1g-dev
  # The IEEE's lists of MAC prefixes, made into the makers' table at build time.
  ieee-data
  xdg-utils
  # The manual pages' source form.
  scdoc
  # /usr/bin/time, which bench/details.sh measures each run with.
  time
)
# The page's script is built with Node from pinned npm packages. Debian 12
# ships no Node until it is installed; a Node that is already here (20 on
# the machines we build on) is left alone.
if ! command -v node >/dev/null; then
  packages+=(nodejs npm)
fi
if [[ "${TARNIVO_INSTALL_TEST_TOOLS:-0}" == 1 ]]; then
  packages+=(chromium xvfb xauth libxml2-dev clang libclang-rt-14-dev)
  # Keys and clicks for the window programs on the virtual display.
  packages+=(xdotool)
  # The layout check of ./test.sh, with the project's .clang-format, over
  # the files git tracks (a fresh Debian has no git).
  packages+=(clang-format git)
  # The Windows build and its tests: MinGW-w64 with POSIX threads, the
  # GoogleTest sources to build for it, dpkg-source to unpack Debian's
  # expat and SQLite sources for it, Tcl to make SQLite's amalgamation from
  # its canonical sources, and Wine to run them.
  packages+=(g++-mingw-w64-x86-64-posix googletest dpkg-dev tcl gcc wine64 fonts-wine)
  # The release files (scripts/package.sh: CPack finds the Debian package's
  # libraries with file and dpkg-shlibdeps) and their smoke test: lintian,
  # a fresh Debian root, the zip unpacked.
  packages+=(file lintian mmdebstrap unzip)
  # The Windows installer (wixl and wixl-heat).
  packages+=(wixl)
  # GDAL's ogrinfo and ogr2ogr, which the tests read the detailed KML, the
  # KMZ and the exports with; xmllint, which checks the GPX against its
  # schema; sqlite3, which counts the vector tiles made of the sightings.
  packages+=(gdal-bin libxml2-utils sqlite3)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
    install -y --no-install-recommends "${missing[@]}"
fi

# Front-end packages, pinned by each folder's package-lock.json.
for folder in web tests/web; do
  lock="$folder/package-lock.json"
  installed="$folder/node_modules/.package-lock.json"
  if [[ -f "$lock" && ( ! -f "$installed" || "$lock" -nt "$installed" ) ]]; then
    (cd "$folder" && npm ci --no-audit --no-fund)
  fi
done
