#!/bin/sh
# Runs a Windows program under Wine on a virtual display of its own: an Xvfb
# server that xvfb-run starts for this run and stops after it. Wine's
# processes of the prefix are waited for before the display goes, so that
# the next run starts them afresh on its own display.
#   run-on-display.sh WINE-LOADER PREFIX PROGRAM [ARGUMENT...]
set -e
loader="$1"
export WINEPREFIX="$2"
shift 2
# Wine maps names through the locale: C.UTF-8, whatever the caller set.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
export TARNIVO_WINESERVER="$(dirname "$loader")/wineserver"
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
  '"$@"; status=$?; "$TARNIVO_WINESERVER" -w; exit $status' run-on-display "$loader" "$@"
