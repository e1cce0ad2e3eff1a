#!/bin/sh
# Walks through the setup program's pages in English under Xvfb and saves a
# screenshot of each into build/setup-shots/. Not part of CI; needs xdotool
# (apt-get install xdotool) and tools/package.sh run first. Look at the
# pictures before copying any to docs/.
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
mkdir -p "$work/Half-Life/valve"
printf 'MZ stand-in\r\n' >"$work/Half-Life/hl.exe"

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
mkdir -p "$work/D/Steam/steamapps/common"
mv "$work/Half-Life" "$work/D/Steam/steamapps/common/"
ln -s "$work/D" "$WINEPREFIX/dosdevices/d:"
wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d 'd:/steam' /f >/dev/null 2>&1
game='D:\Steam\steamapps\common\Half-Life'

shot() {  # shot NAME WINDOW-TITLE: the screen cut to that window
    sleep 2
    eval "$(xdotool search --name "$2" | tail -1 | xargs xdotool getwindowgeometry --shell)"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/setup-en-$1.png"
    echo "$work/setup-en-$1.png"
}
# Without a window manager keys go to the window that holds the focus.
# A window may be found a moment before it can take the focus: try again.
press() {
    for try in 1 2 3 4 5; do
        xdotool search --sync --name "$1" | tail -1 | xargs -I{} xdotool windowfocus --sync {} key "$2" 2>/dev/null && return
        sleep 1
    done
    return 1
}

wine "$setup" </dev/null >/dev/null 2>&1 &
shot language 'Installer Language'
press 'Installer Language' Return
shot welcome "Mirelka $version Setup"
press "Mirelka $version Setup" Return
shot folder "Mirelka $version Setup"
# A folder without hl.exe asks first.
press "Mirelka $version Setup" ctrl+a
xdotool type --delay 20 'Z:\nowhere'
press "Mirelka $version Setup" Return
shot no-hl-exe "Mirelka $version Setup"
press "Mirelka $version Setup" Escape
press "Mirelka $version Setup" ctrl+a
xdotool type --delay 20 "$game"
press "Mirelka $version Setup" Return
shot installed "Mirelka $version Setup"
press "Mirelka $version Setup" Return
shot finish "Mirelka $version Setup"
press "Mirelka $version Setup" Return
timeout 60 wineserver -w || true
ls "$work/D/Steam/steamapps/common/Half-Life/SDK"
