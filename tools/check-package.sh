#!/bin/sh
# Checks the packages that tools/package.sh made, under Wine, in a throwaway
# prefix (build/package-check): the zip against the cmake --install tree, the
# programs' manifests, then the installer and uninstaller on sample game
# folders: refusal of a folder without hl.exe, a silent install into the
# Half-Life folder found through Steam's registry value and library list,
# Velmar starting the hub, an upgrade over changed user files, the refusal of
# a folder the setup did not install into, and the uninstall.
# Prints "package checks: N passed, M failed" and fails when M > 0.
set -u
cd "$(dirname "$0")/.."
top=$(pwd)
packages="$top/build/packages"
work="$top/build/package-check"
version=$(sed -n 's/^!define MIRELKA_VERSION "\(.*\)"/\1/p' build/mingw/packaging/Version.nsh)
setup="$packages/Mirelka-$version-setup.exe"
zip="$packages/Mirelka-$version-win64.zip"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirelka'

passed=0
failed=0
check() {  # check NAME COMMAND...: one named check
    name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
    fi
}
finish() {
    timeout 30 wineserver -k 2>/dev/null
    echo "package checks: $passed passed, $failed failed"
    [ "$failed" = 0 ]
    exit
}

for f in "$setup" "$zip"; do
    [ -f "$f" ] || { echo "missing $f: run tools/package.sh first" >&2; failed=1; finish; }
done

export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all LC_ALL=C.UTF-8
# No menu entries on the Linux desktop; no .NET or HTML engine installers.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
[ -d "$work" ] && timeout 30 wineserver -k 2>/dev/null
rm -rf "$work"
mkdir -p "$work"

# Every Wine call is bounded; `wineserver -w` waits for the prefix's programs
# (the uninstaller goes on from a copy of itself after its first process ends).
wine_run() { timeout 180 wine "$@" </dev/null >/dev/null 2>&1; }
settle() { timeout 180 wineserver -w; }
winpath() { winepath -w "$1" 2>/dev/null; }
# `wine reg query` prints "?" for letters outside ASCII, so values are read
# from an export (UTF-16) of the Uninstall key.
reg_value() {  # reg_value NAME: the value's data (a DWORD as dword:hex), or nothing
    rm -f "$work/key.reg"
    timeout 60 wine reg export "$key" "$(winpath "$work/key.reg")" /y </dev/null >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
        sed -n "s/^\"$1\"=\"\{0,1\}\(.*\)/\1/p" | sed 's/"$//; s/\\\\/\\/g; s/\\"/"/g'
}
key_exists() { timeout 60 wine reg query "$key" </dev/null >/dev/null 2>&1; }

echo "preparing a Wine prefix..."
timeout 300 wineboot -i </dev/null >/dev/null 2>&1
wine_run reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
wine_run reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
settle

# ---- the zip holds exactly the install tree
stage="$work/installed-by-cmake"
cmake --install build/mingw --prefix "$stage" >/dev/null
mkdir -p "$work/unzipped"
(cd "$work/unzipped" && unzip -q "$zip")
files_of() { (cd "$1" && find . -type f | LC_ALL=C sort); }
check "zip file list equals the cmake --install tree" \
    sh -c '[ "$1" = "$2" ]' - "$(files_of "$stage")" "$(files_of "$work/unzipped")"
check "zip files equal the cmake --install files byte for byte" diff -r -q "$stage" "$work/unzipped"
check "zip has Velmar.exe at the top and the hub in SDK" \
    test -f "$work/unzipped/Velmar.exe" -a -f "$work/unzipped/SDK/Bramnet.exe" -a -f "$work/unzipped/Mirelka-README.txt"

# ---- manifests: only Sumbrel asks for administrator rights; all carry the version
manifests_ok() {
    for exe in $(cd "$stage" && find . -name '*.exe'); do
        level=asInvoker
        [ "$(basename "$exe")" = Sumbrel.exe ] && level=requireAdministrator
        grep -q "level=\"$level\"" "$stage/$exe" || { echo "  $exe does not ask for $level"; return 1; }
        grep -q "name=\"Orvane.Mirelka\" version=\"$version.0\"" "$stage/$exe" ||
            { echo "  $exe lacks version $version in its manifest"; return 1; }
    done
}
check "Sumbrel.exe alone requests elevation; every manifest has version $version" manifests_ok

# ---- sample game folders: the Steam library below holds Half-Life, with a
# blank and Cyrillic letters in its path; libraryfolders.vdf lists an empty
# library first.
steam="$work/Steam"
library="$work/Бібліотека Steam"
game="$library/steamapps/common/Half-Life"
mkdir -p "$steam/steamapps" "$work/Empty library/steamapps" "$game/valve"
printf 'MZ stand-in\r\n' >"$game/hl.exe"
vdf_path() { winpath "$1" | sed 's/\\/\\\\/g'; }
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"label"\t\t""\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"apps"\n\t\t{\n\t\t\t"70"\t\t"1"\n\t\t}\n\t}\n}\n' \
    "$(vdf_path "$work/Empty library")" "$(vdf_path "$library")" >"$steam/steamapps/libraryfolders.vdf"
wine_run reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d "$(winpath "$steam" | tr '\\' '/')" /f

# ---- a folder without hl.exe is refused in silent mode, nothing written
nohl="$work/NoGame"
mkdir -p "$nohl"
timeout 180 wine "$setup" /S "/D=$(winpath "$nohl")" </dev/null >/dev/null 2>&1
code=$?
settle
check "silent install into a folder without hl.exe ends with exit code 2" test "$code" = 2
nothing_written() { [ -z "$(ls -A "$nohl")" ] && ! key_exists; }
check "... and writes nothing there, no Uninstall key" nothing_written

# ---- silent install, folder found through Steam
wine_run "$setup" /S
settle
same_tree() {  # same_tree DIR: every file of the cmake --install tree is in DIR, byte for byte
    for f in $(cd "$stage" && find . -type f); do
        cmp -s "$stage/$f" "$1/$f" || { echo "  $f differs or is missing"; return 1; }
    done
}
check "silent install finds Half-Life in the second Steam library and installs every file" same_tree "$game"
check "... with the uninstaller and the list of installed files in SDK" \
    test -f "$game/SDK/Mirelka-uninstall.exe" -a -f "$game/SDK/Mirelka-installed.txt"
check "Uninstall key: InstallLocation is the game folder" test "$(reg_value InstallLocation)" = "$(winpath "$game")"
uninstall_key_ok() {
    [ "$(reg_value DisplayName)" = Mirelka ] && [ "$(reg_value DisplayVersion)" = "$version" ] &&
        [ "$(reg_value Publisher)" = Orvane ] && [ -n "$(reg_value EstimatedSize)" ] &&
        [ "$(reg_value DisplayIcon)" = "$(winpath "$game")\\Velmar.exe,0" ] &&
        [ "$(reg_value UninstallString)" = "\"$(winpath "$game")\\SDK\\Mirelka-uninstall.exe\"" ]
}
check "Uninstall key: name, version, publisher, size, icon, uninstall command" uninstall_key_ok
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Mirelka"
check "Start menu shortcuts to Velmar and the uninstaller" \
    test -f "$menu/Velmar.lnk" -a -f "$menu/Uninstall Mirelka.lnk"

# ---- the installed suite starts: Velmar starts the hub; blank.exe ends at once
running() {  # running PATTERN: a process of this prefix whose command line matches
    for pid in $(pgrep -f "$1"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
wait_for() {  # wait_for PATTERN: up to a minute
    i=0
    while ! running "$1"; do
        i=$((i + 1))
        [ "$i" -le 60 ] || return 1
        sleep 1
    done
}
# Ends what a check started. The starting wine process may still bring up a
# program (or a fresh wineserver) after the first kill, so kill once more
# when it has ended.
stop_started() {
    timeout 30 wineserver -k 2>/dev/null
    wait
    timeout 30 wineserver -k 2>/dev/null
}
(cd "$game" && timeout 60 wine Velmar.exe </dev/null >/dev/null 2>&1) &
check "Velmar.exe starts SDK\\Bramnet.exe" wait_for 'SDK.Bramnet\.exe'
stop_started
# Started through the shell as the hub starts it, despite its elevation request.
(timeout 60 wine start /unix "$game/SDK/Sumbrel.exe" </dev/null >/dev/null 2>&1) &
check "Sumbrel.exe, which asks for administrator rights, starts through the shell" wait_for 'SDK.Sumbrel\.exe'
stop_started
(cd "$game/SDK" && timeout 60 wine blank.exe 'C:\maps\a map.bsp' </dev/null >/dev/null 2>&1)
check "blank.exe ends at once with exit code 0" test $? = 0
settle

# ---- upgrade: the user's files stay, foreign files stay, programs are replaced
sdk="$game/SDK"
printf '[General]\r\nLanguage=1\r\n' >"$sdk/SDKConfig.ini"
printf 'user configurations\r\n' >"$sdk/GameCfg.wc"
printf '; my compile tools\r\n' >>"$sdk/Cartovex.ini"
printf 'not ours\r\n' >"$sdk/foreign.txt"
rm -f "$sdk/Strathen.scr"
mkdir -p "$work/saved"
cp "$sdk/SDKConfig.ini" "$sdk/GameCfg.wc" "$sdk/Cartovex.ini" "$sdk/foreign.txt" "$work/saved/"
# An older build stands in as the installed programs.
printf 'old' >>"$sdk/Bramnet.exe"
printf 'old' >>"$game/Velmar.exe"
# No /D: the setup proposes the folder of the previous install.
wine_run "$setup" /S
settle
check "upgrade keeps SDKConfig.ini, GameCfg.wc, the changed Cartovex.ini and foreign.txt byte for byte" \
    sh -c 'for f in SDKConfig.ini GameCfg.wc Cartovex.ini foreign.txt; do cmp -s "$1/$f" "$2/$f" || exit 1; done' - \
    "$work/saved" "$sdk"
check "upgrade replaces the programs" \
    sh -c 'cmp -s "$1/SDK/Bramnet.exe" "$2/SDK/Bramnet.exe" && cmp -s "$1/Velmar.exe" "$2/Velmar.exe"' - "$stage" "$game"
check "upgrade installs a missing shipped file (Strathen.scr)" cmp -s "$stage/SDK/Strathen.scr" "$sdk/Strathen.scr"

# ---- the uninstaller refuses a folder it did not install into: a suite laid
# out by hand, even with a copy of the uninstaller and of the list
other="$work/Other"
cp -r "$stage" "$other"
cp "$sdk/Mirelka-uninstall.exe" "$sdk/Mirelka-installed.txt" "$other/SDK/"
cp -r "$other" "$work/other-before"
timeout 180 wine "$other/SDK/Mirelka-uninstall.exe" /S "_?=$(winpath "$other/SDK")" </dev/null >/dev/null 2>&1
code=$?
settle
check "uninstaller run against another folder ends with exit code 2" test "$code" = 2
check "... and changes nothing there" diff -r -q "$work/other-before" "$other"
check "... nor the Uninstall key" test "$(reg_value InstallLocation)" = "$(winpath "$game")"

# ---- silent uninstall: ours goes, the user's stays
wine_run "$sdk/Mirelka-uninstall.exe" /S
settle
ours_gone() {
    for f in $(cd "$stage" && find . -type f) ./SDK/Mirelka-uninstall.exe ./SDK/Mirelka-installed.txt; do
        case $f in ./SDK/Cartovex.ini) continue ;; esac
        [ ! -e "$game/$f" ] || { echo "  $f is still there"; return 1; }
    done
}
check "uninstall removes every file it installed (Strathen.scr too, as shipped)" ours_gone
check "uninstall keeps the user's files and the foreign file byte for byte" \
    sh -c 'for f in SDKConfig.ini GameCfg.wc Cartovex.ini foreign.txt; do cmp -s "$1/$f" "$2/$f" || exit 1; done' - \
    "$work/saved" "$sdk"
key_gone() { ! key_exists; }
check "uninstall removes the Uninstall key" key_gone
check "uninstall removes the Start menu shortcuts" test ! -e "$menu"
check "uninstall leaves the game alone" test -f "$game/hl.exe" -a -d "$game/valve"

# ---- install and uninstall on a clean game folder leave it as it was
clean="$work/Clean"
mkdir -p "$clean/valve"
printf 'MZ stand-in\r\n' >"$clean/hl.exe"
cp -r "$clean" "$work/clean-before"
wine_run "$setup" /S "/D=$(winpath "$clean")"
settle
check "silent install with /D installs there" same_tree "$clean"
wine_run "$clean/SDK/Mirelka-uninstall.exe" /S
settle
check "install then uninstall leaves a clean game folder as it was (SDK removed)" diff -r -q "$work/clean-before" "$clean"

finish
