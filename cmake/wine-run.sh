#!/bin/sh
# Runs one Windows program under Wine in the prefix that the test fixture
# prepared (see cmake/wine-prefix.sh). Used as CMAKE_CROSSCOMPILING_EMULATOR.
: "${WINEPREFIX:=${MIRELKA_WINEPREFIX:-$HOME/.mirelka-wine}}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
export LC_ALL="${LC_ALL:-C.UTF-8}"
exec wine "$@"
