#!/bin/sh
# Walks through every page of the setup program and of the uninstaller in
# English, Ukrainian and Russian under Xvfb and saves a screenshot of each
# into build/setup-shots/ (setup-<en|uk|ru>-<page>.png). Not part of CI;
# needs xdotool and tools/package.sh run first. Look at every picture before
# copying any to docs/.
set -e
cd "$(dirname "$0")/.."
top=$(pwd)
version=$(sed -n 's/^!define MIRELKA_VERSION "\(.*\)"/\1/p' build/mingw/packaging/Version.nsh)
setup="$top/build/packages/Mirelka-$version-setup.exe"
work="$top/build/setup-shots"
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
[ -d "$work" ] && timeout 30 wineserver -k 2>/dev/null || true
rm -rf "$work"
mkdir -p "$work"

# A display number of its own: Xvfb picks a free one and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'timeout 30 wineserver -k 2>/dev/null; kill $xvfb' EXIT
i=0
until [ -s "$work/display" ]; do i=$((i + 1)); [ $i -lt 50 ] || exit 1; sleep 0.2; done
export DISPLAY=":$(cat "$work/display")"
timeout 300 wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Steam on a drive D: of its own, so the proposed folder reads as on Windows.
mkdir -p "$work/D/Steam/steamapps/common/Half-Life/valve"
printf 'MZ stand-in\r\n' >"$work/D/Steam/steamapps/common/Half-Life/hl.exe"
ln -s "$work/D" "$WINEPREFIX/dosdevices/d:"
game='D:\Steam\steamapps\common\Half-Life'
steam_on() { wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d 'd:/steam' /f >/dev/null 2>&1; }
steam_off() { wine reg delete 'HKCU\Software\Valve\Steam' /f >/dev/null 2>&1 || true; }

# Every window of the setup has "Mirelka" in its title; the newest is the one.
title=Mirelka
shot() {  # shot NAME: the screen cut to the newest window
    sleep 2
    eval "$(xdotool search --sync --onlyvisible --name "$title" | tail -1 | xargs xdotool getwindowgeometry --shell)"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/setup-$lang-$1.png"
    echo "$work/setup-$lang-$1.png"
}
# Without a window manager keys go to the window that holds the focus.
# A window may be found a moment before it can take the focus: try again.
press() {
    for try in 1 2 3 4 5; do
        xdotool search --sync --onlyvisible --name "$title" | tail -1 | xargs -I{} xdotool windowfocus --sync {} key "$@" 2>/dev/null && return
        sleep 1
    done
    return 1
}
# The language chooser lists English, Russian, Ukrainian; $1 Down presses.
choose_language() {
    shot language
    i=0
    while [ "$i" -lt "$1" ]; do press Down; i=$((i + 1)); done
    press Return
}
cancel_setup() {
    press Escape
    shot cancel
    press Return
    timeout 60 wineserver -w || true
}

downs=0
for lang in en ru uk; do
    # No Steam, nothing installed: the folder page says why it is empty.
    steam_off
    wine "$setup" </dev/null >/dev/null 2>&1 &
    choose_language $downs
    shot welcome
    press Return
    shot licence
    press Return
    shot folder-empty
    cancel_setup

    # Steam's Half-Life: the whole install.
    steam_on
    wine "$setup" </dev/null >/dev/null 2>&1 &
    choose_language $downs
    press Return
    press Return
    shot folder
    press ctrl+a
    xdotool type --delay 20 'Z:\nowhere'
    press Return
    shot no-hl-exe
    press Escape
    press ctrl+a
    xdotool type --delay 20 "$game"
    press Return
    until [ -f "$work/D/Steam/steamapps/common/Half-Life/SDK/Mirelka-uninstall.dat" ]; do sleep 1; done
    sleep 3
    shot installed
    press Return
    shot finish
    press Return  # Start Mirelka is ticked: the hub comes up
    sleep 5
    timeout 30 wineserver -k 2>/dev/null || true

    # A setup run again names the installed copy.
    wine "$setup" </dev/null >/dev/null 2>&1 &
    choose_language $downs
    press Return
    press Return
    shot folder-installed
    press Escape
    press Return
    timeout 60 wineserver -w || true

    # The uninstaller, in the language the setup ran in.
    wine "$work/D/Steam/steamapps/common/Half-Life/SDK/Mirelka-uninstall.exe" </dev/null >/dev/null 2>&1 &
    shot uninstall
    press Return
    while [ -f "$work/D/Steam/steamapps/common/Half-Life/SDK/Mirelka-uninstall.dat" ]; do sleep 1; done
    sleep 3
    shot uninstalled
    press Return
    timeout 60 wineserver -w || true

    # Several copies: the folder page lists them all; a folder too long; a
    # copy whose folder moved away.
    for n in 2 3 4 5; do
        mkdir -p "$work/D/Games/Copy-$n/Half-Life/valve"
        printf 'MZ stand-in\r\n' >"$work/D/Games/Copy-$n/Half-Life/hl.exe"
        wine "$setup" /S "/D=D:\\Games\\Copy-$n\\Half-Life" </dev/null >/dev/null 2>&1
    done
    wine "$setup" </dev/null >/dev/null 2>&1 &
    choose_language $downs
    press Return
    press Return
    shot folder-copies
    press ctrl+a
    xdotool type --delay 5 "D:\\$(printf '%0240d' 0)"
    press Return
    shot too-long
    press Return
    press Escape
    press Return
    timeout 60 wineserver -w || true
    mv "$work/D/Games/Copy-5" "$work/D/Games/Moved"
    wine "$setup" </dev/null >/dev/null 2>&1 &
    choose_language $downs
    shot dead-entries
    press Return  # Yes: the entry of the moved copy goes
    press Escape
    press Return
    timeout 60 wineserver -w || true
    for n in 2 3 4; do
        wine "$work/D/Games/Copy-$n/Half-Life/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
    done
    wine "$work/D/Games/Moved/Half-Life/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
    timeout 60 wineserver -w || true
    rm -rf "$work/D/Games"
    downs=$((downs + 1))
done
ls "$work/D/Steam/steamapps/common/Half-Life"
