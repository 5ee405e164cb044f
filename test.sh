#!/usr/bin/env bash
# Installs what is missing, builds Tarnivo with its tests and runs them all:
# on Linux, for Windows under Wine, and on Linux again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh

# Before any build: every tracked C++ file laid out as .clang-format says,
# and no layer including one above it.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
scripts/check-layers.sh

# A build that left a suite out fails here instead of passing without it.
# Each name is a test's or, for GoogleTest and Qt Test, the program's that
# runs a suite's tests.
expectSuites() {
  local folder="$1"
  shift
  local listed
  listed="$(ctest --test-dir "$folder" --show-only=json-v1)"
  for suite in "$@"; do
    if ! grep -qE "[/\"]${suite//./\\.}(\\.exe)?\"" <<<"$listed"; then
      echo "test.sh: $folder has no test $suite; see its configure output" >&2
      exit 1
    fi
  done
}
linuxSuites=(
  conversion_tests platform_tests site_base_tests output_tests app_tests convert_program_tests
  tarnivo-convert.ConvertsTheBundledExample robustness_tests windows_behaviour_tests
  MainWindowTest FilePickerTest FolderBrowsingTest AboutBoxTest tarnivo.ConvertsALogGivenAtStart
  web.MapPageInChromium web.MapApiShimUnits web.DetailsPageInChromium web.DetailsPartsUnits web.DetailsAccessInChromium
  web.DetailsLayersInChromium
)

# Built as the Debian package is, which is made from this build at the end.
(
  source scripts/debian-build-flags.sh
  scripts/build.sh build -DCMAKE_INSTALL_PREFIX=/usr
)
expectSuites build "${linuxSuites[@]}"
cmake --build build --target benchmark-programs -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"

# The Windows build, cross-compiled with MinGW-w64, and its suites under
# Wine; tarnivo-convert.exe is compared with the Linux build's, and the
# Win32 windows of tarnivo.exe are driven on a virtual display (Xvfb).
windowsStart=$SECONDS
scripts/build-windows.sh build-windows -DTARNIVO_LINUX_BUILD="$PWD/build"
windowsBuilt=$SECONDS
expectSuites build-windows wine.WriteTestRegistry conversion_tests output_tests platform_tests site_base_tests \
  app_tests windows_behaviour_tests tarnivo-convert.ConvertsTheBundledExample tarnivo-convert.SameOutputAsLinux \
  wine.PrepareDisplayPrefix win32_windows_tests tarnivo.ConvertsALogGivenAtStart
ctest --test-dir build-windows --output-on-failure --timeout 300 -j "$(nproc)"
echo "Windows: build $((windowsBuilt - windowsStart)) s, tests under Wine $((SECONDS - windowsBuilt)) s"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# built by clang, which also builds the fuzzer whose corpus CTest replays;
# any sanitizer report fails its test.
scripts/build.sh build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTARNIVO_SANITIZE=ON
expectSuites build-sanitize "${linuxSuites[@]}" fuzz.ReplaysCorpus
# The page's tests in Chromium are left to the first build: here they would
# only run the same converter, slower, for minutes of the run.
ctest --test-dir build-sanitize --output-on-failure --timeout 300 -j "$(nproc)" -E '^web\.'

# The release files, packaged by scripts/package.sh into dist/ from the
# Linux and the Windows build above, tried as their users meet them: a fresh
# Debian 12 root installs the package, and the Windows zip runs under Wine
# from an empty folder.
packagesStart=$SECONDS
scripts/package.sh build build-windows
packagesBuilt=$SECONDS
tests/packaging/smoke-test.sh
echo "Packages: built in $((packagesBuilt - packagesStart)) s, smoke test $((SECONDS - packagesBuilt)) s"
