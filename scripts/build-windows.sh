#!/usr/bin/env bash
# Cross-compiles Tarnivo for 64-bit Windows into the folder given (default:
# build-windows): everything but the Qt windows, that is conversion/,
# output/, platform/, tarnivo-convert.exe and their GoogleTest suites, with
# GoogleTest, expat, SQLite and zlib built from Debian's sources. The result is
# build-windows/app/tarnivo-convert.exe; `ctest --test-dir build-windows`
# runs the suites under Wine. Needs the test tools of
# scripts/install-deps.sh (TARNIVO_INSTALL_TEST_TOOLS=1).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-windows}"
shift || true
expatSource="$(realpath -m "$folder/expat-source")"
scripts/fetch-debian-source.sh expat "$expatSource"
# Debian's sqlite3 source package holds SQLite's canonical sources; its own
# configure and make (with tclsh) join them into the amalgamation,
# sqlite3.c and sqlite3.h, which the build compiles for Windows.
sqliteSource="$(realpath -m "$folder/sqlite-source")"
scripts/fetch-debian-source.sh sqlite3 "$sqliteSource"
amalgamation="$sqliteSource/amalgamation"
if [[ ! -f "$amalgamation/sqlite3.c" || "$sqliteSource/unpacked-version" -nt "$amalgamation/sqlite3.c" ]]; then
  mkdir -p "$amalgamation"
  (cd "$amalgamation" && "$sqliteSource/package/configure" --disable-tcl >configure.log &&
    make sqlite3.c sqlite3.h >make.log)
fi
zlibSource="$(realpath -m "$folder/zlib-source")"
scripts/fetch-debian-source.sh zlib "$zlibSource"
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
  -DTARNIVO_BUILD_QT_WINDOWS=OFF \
  -DTARNIVO_GOOGLETEST_SOURCE=/usr/src/googletest \
  -DTARNIVO_EXPAT_SOURCE="$expatSource/package/expat" \
  -DTARNIVO_SQLITE_SOURCE="$amalgamation" \
  -DTARNIVO_ZLIB_SOURCE="$zlibSource/package" "$@"
cmake --build "$folder" -j "$(nproc)"
