#!/bin/sh
# Makes the Wine prefix that the windows' tests draw in: the registry values
# the tests read (write-test-registry.sh); windows that no window manager
# manages, as none runs on the test display: Wine draws their frames itself
# and does not wait, at each show and hide, for a manager that never answers;
# Wine's own fonts (Debian's fonts-wine), which Debian's Wine does not find
# by itself, so that the windows use the dialog font (Tahoma) and the
# title bar's symbols (Marlett) as on Windows.
#   prepare-display-prefix.sh WINE-LOADER PREFIX
set -e
loader="$1"
# Wine maps names through the locale: C.UTF-8, whatever the caller set.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
export WINEPREFIX="$2" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY WAYLAND_DISPLAY
"$(dirname "$0")/../../platform/windows/write-test-registry.sh" "$loader"
"$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
"$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The next program starts Wine afresh, on the display it is given.
"$(dirname "$loader")/wineserver" -w
