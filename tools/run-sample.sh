#!/bin/sh
# Builds the suite, lays out a sample Half-Life folder (a stand-in hl.exe,
# "valve" and one mod with a liblist.gam), installs the suite into it as a
# real install would (Velmar in the root, everything else in SDK) and starts
# Velmar under Wine. Without a display it starts Xvfb and saves a screenshot
# to build/sample-hub.png.
set -e
cd "$(dirname "$0")/.."
top=$(pwd)
cmake --preset mingw >/dev/null
cmake --build --preset mingw

game="$top/build/sample/Half-Life"
rm -rf "$game"
mkdir -p "$game/valve/maps" "$game/mymod/maps" "$game/valve/dlls" "$game/mymod/dlls"
cp build/mingw/tests/bin/probe.exe "$game/hl.exe"
printf 'game "Half-Life"\r\ngamedll "dlls\\hl.dll"\r\n' > "$game/valve/liblist.gam"
printf 'game "My Mod"\r\ngamedll "dlls\\mymod.dll"\r\n' > "$game/mymod/liblist.gam"
: > "$game/valve/dlls/hl.dll"
cmake --install build/mingw --prefix "$game" >/dev/null

export WINEPREFIX="${WINEPREFIX:-$top/build/sample/wineprefix}" WINEDEBUG=-all
if [ -z "$DISPLAY" ]; then
    Xvfb :77 -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:77
    sleep 1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    (cd "$game" && wine Velmar.exe) &
    sleep 6
    import -window root "$top/build/sample-hub.png"
    echo "Screenshot: $top/build/sample-hub.png"
    wineserver -k || true
    kill $xvfb
else
    cd "$game" && exec wine Velmar.exe
fi
