# Runs the programs of a Windows cross-build under Debian's Wine: CTest
# starts every test program through TARNIVO_WINE, in a Wine prefix of the
# build's own, without a display and without Wine's debug output. Wine's
# .NET and HTML engines are not wanted, so it does not offer to fetch them.
# Wine maps Windows names to Unix names through the caller's locale, so
# without one (a container, a CI runner) it cannot make a folder whose name
# is outside ASCII: it runs under C.UTF-8, which every Debian has, whatever
# the caller set.
find_program(TARNIVO_WINE_LOADER wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT TARNIVO_WINE_LOADER)
  message(FATAL_ERROR "Wine's loader /usr/lib/wine/wine64 is missing: "
    "run TARNIVO_INSTALL_TEST_TOOLS=1 scripts/install-deps.sh")
endif()
set(TARNIVO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(TARNIVO_WINE
  ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LANGUAGE LANG=C.UTF-8 LC_ALL=C.UTF-8
  WINEPREFIX=${TARNIVO_WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
  ${TARNIVO_WINE_LOADER})
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNIVO_WINE})
message(STATUS "Windows programs run under ${TARNIVO_WINE_LOADER}, prefix ${TARNIVO_WINE_PREFIX}")
