#!/bin/sh
# Checks the packages that tools/package.sh made, under Wine, in a throwaway
# prefix (build/package-check): the zip against the cmake --install tree, the
# programs' manifests, then the installer and uninstaller on sample game
# folders: refusals (no hl.exe, a /D not taken as given, programs in use, a
# folder the setup did not install into), silent installs into the Half-Life
# folder found through Steam (the user's and the machine-wide one, both
# forms of the library list), Velmar starting the hub, an upgrade over
# changed user files and over an earlier version, two copies side by side,
# file types left by Sumbrel, and the uninstall, which waits for its work.
#   check-package.sh [PACKAGES]   PACKAGES: folder of the packages to check
#                                 (default build/packages)
# Prints "package checks: N passed, M failed" and fails when M > 0.
set -u
cd "$(dirname "$0")/.."
top=$(pwd)
packages=$(cd "${1:-build/packages}" && pwd)
work="$top/build/package-check"
version=$(sed -n 's/^!define MIRELKA_VERSION "\(.*\)"/\1/p' build/mingw/packaging/Version.nsh)
setup="$packages/Mirelka-$version-setup.exe"
zip="$packages/Mirelka-$version-win64.zip"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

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

# Every Wine call is bounded; `wineserver -w` waits for the prefix's programs.
wine_run() { timeout 180 wine "$@" </dev/null >/dev/null 2>&1; }
settle() { timeout 180 wineserver -w; }
# The prefix's drive Z: is the root of the Linux file system (as winepath -w
# says, without starting Wine for each path).
winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }
# `wine reg query` prints "?" for letters outside ASCII, so values are read
# from an export (UTF-16) of the Uninstall keys, which read_keys takes after
# each step: one line per value, "<key name><TAB><value name><TAB><data>"
# (a DWORD as dword:hex).
read_keys() {
    rm -f "$work/keys.reg"
    : >"$work/keys.txt"
    timeout 60 wine reg export "$uninstall_root" "$(winpath "$work/keys.reg")" /y </dev/null >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/keys.reg" | tr -d '\r' | awk '
        /^\[/ { key = $0; sub(/^\[.*\\/, "", key); sub(/\]$/, "", key); next }
        /^"/ { name = $0; sub(/^"/, "", name); sub(/"=.*/, "", name)
               data = $0; sub(/^"[^"]*"="?/, "", data); sub(/"$/, "", data)
               gsub(/\\\\/, "\\", data); gsub(/\\"/, "\"", data)
               print key "\t" name "\t" data }' >"$work/keys.txt"
}
uninstall_values() { cat "$work/keys.txt"; }
key_of() {  # key_of FOLDER: the names of the Uninstall keys whose InstallLocation is FOLDER
    uninstall_values | F=$(winpath "$1") awk -F'\t' '$2 == "InstallLocation" && $3 == ENVIRON["F"] { print $1 }'
}
reg_value() {  # reg_value KEY NAME: the value's data, or nothing
    uninstall_values | K=$1 N=$2 awk -F'\t' '$1 == ENVIRON["K"] && $2 == ENVIRON["N"] { print $3 }'
}
mirelka_keys() { uninstall_values | awk -F'\t' '$1 ~ /^Mirelka/ { print $1 }' | sort -u; }
hkcr_exists() { timeout 60 wine reg query "HKCR\\$1" </dev/null >/dev/null 2>&1; }
reg_import() {  # reg_import: the .reg text on standard input (UTF-8) goes into the registry
    { printf 'Windows Registry Editor Version 5.00\r\n\r\n'; sed 's/$/\r/'; } | iconv -f UTF-8 -t UTF-16 >"$work/import.reg"
    wine_run regedit /s "$(winpath "$work/import.reg")"
}
reg_escaped() { winpath "$1" | sed 's/\\/\\\\/g'; }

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
check "zip has Velmar.exe at the top, the hub in SDK, the read-me in three languages and the licence" \
    test -f "$work/unzipped/Velmar.exe" -a -f "$work/unzipped/SDK/Bramnet.exe" -a -f "$work/unzipped/Mirelka-README-en.txt" \
    -a -f "$work/unzipped/Mirelka-README-uk.txt" -a -f "$work/unzipped/Mirelka-README-ru.txt" -a -f "$work/unzipped/Mirelka-LICENSE.txt"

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

no_key() { [ -z "$(mirelka_keys)" ]; }
programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

# ---- helpers built with NSIS: one drives the setup's windows, where nobody
# can click; one holds a file open as a viewer or a virus scanner would
makensis -V1 -DOUTFILE="$work/pilot.exe" "-DWIZARD=Mirelka $version Setup" tools/check-package-pilot.nsi >/dev/null
makensis -V1 -DOUTFILE="$work/hold.exe" tools/check-package-hold.nsi >/dev/null
# The setup takes its language from the system's; a Ukrainian locale of the
# check's own makes a silent one Ukrainian.
mkdir -p "$work/locale"
localedef -i uk_UA -f UTF-8 "$work/locale/uk_UA.UTF-8" 2>/dev/null
ukrainian() { LOCPATH="$work/locale" LC_ALL=uk_UA.UTF-8 "$@"; }
wait_file() {  # wait_file FILE: up to a minute
    i=0
    while [ ! -e "$1" ]; do
        i=$((i + 1))
        [ "$i" -le 60 ] || return 1
        sleep 1
    done
}

# ---- words: the built-in Ukrainian texts that say "тека" for a folder are
# all replaced, and the phrases that read badly are gone
nlf="/usr/share/nsis/Contrib/Language files/Ukrainian.nlf"
words_ok() {
    for text in $(awk '/^# \^/ { name = $2; next } { if (name != "" && $0 ~ /(^| |«|"|\()(Т|т)ек(а|и|і|у)/) print name; name = "" }' "$nlf"); do
        grep -q "^!insertmacro \(T\|UK\) $text " packaging/Texts.nsh || { echo "  $text still says тека"; return 1; }
    done
    for phrase in '(^| |«|"|\()(Т|т)ек(а|и|і|у)' 'що нижче' 'Запускайте' 'Згоден' 'доки все зроблено' 'пока всё сделано' '«Повтор»'; do
        ! grep -qE "$phrase" packaging/Texts.nsh packaging/README-uk.txt.in packaging/README-ru.txt.in ||
            { echo "  \"$phrase\" is still there"; return 1; }
    done
}
check "Ukrainian says папка throughout (every built-in text with тека replaced); no awkward phrase left" words_ok

# ---- Cancel on the language chooser: exit code 1
(timeout 120 wine "$setup" </dev/null >/dev/null 2>&1; echo $? >"$work/code") &
timeout 120 wine "$work/pilot.exe" chooser:2 </dev/null >/dev/null 2>&1
wait
check "Cancel on the language chooser ends the setup with exit code 1" test "$(cat "$work/code")" = 1

# ---- no /D, no Steam, nothing installed: nothing to install into, even
# when the current drive's root holds an hl.exe
printf 'MZ stand-in\r\n' >"$WINEPREFIX/drive_c/hl.exe"
(cd "$WINEPREFIX/drive_c" && timeout 180 wine "$setup" /S </dev/null >/dev/null 2>&1; echo $? >"$work/code")
settle
read_keys
check "silent install with no folder named or found ends with exit code 2, even with hl.exe at the drive's root" \
    test "$(cat "$work/code")" = 2
root_untouched() { [ ! -e "$WINEPREFIX/drive_c/Velmar.exe" ] && [ ! -e "$WINEPREFIX/drive_c/SDK" ] && no_key; }
check "... and writes nothing there, no Uninstall key" root_untouched
rm -f "$WINEPREFIX/drive_c/hl.exe"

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
read_keys
check "silent install into a folder without hl.exe ends with exit code 2" test "$code" = 2
nothing_written() { [ -z "$(ls -A "$nohl")" ] && no_key; }
check "... and writes nothing there, no Uninstall key" nothing_written

# ---- a /D that is not taken as given, or a drive's root: exit code 4, nothing written
blanks="$work/My Games/Half Life"
mkdir -p "$blanks/valve"
printf 'MZ stand-in\r\n' >"$blanks/hl.exe"
bad_dir_refused() {  # bad_dir_refused ARGUMENT...: the setup's arguments
    timeout 180 wine "$setup" "$@" </dev/null >/dev/null 2>&1
    code=$?
    settle
    read_keys
    [ "$code" = 4 ] || { echo "  exit code $code"; return 1; }
    [ ! -e "$blanks/SDK" ] && [ ! -e "$game/SDK" ] && [ ! -e "$WINEPREFIX/drive_c/Velmar.exe" ] && no_key
}
# A quoted /D reaches the setup as one argument with the quotes around it,
# which NSIS does not read as /D.
check "silent install with a quoted \"/D=...\" ends with exit code 4 and writes nothing" \
    bad_dir_refused /S "\"/D=$(winpath "$blanks")\""
check "silent install with /D=C:\\ ends with exit code 4 and writes nothing" bad_dir_refused /S '/D=C:\'

# ---- silent install, folder found through Steam
wine_run "$setup" /S
settle
read_keys
same_tree() {  # same_tree DIR: every file of the cmake --install tree is in DIR, byte for byte
    for f in $(cd "$stage" && find . -type f); do
        cmp -s "$stage/$f" "$1/$f" || { echo "  $f differs or is missing"; return 1; }
    done
}
check "silent install finds Half-Life in the second Steam library and installs every file" same_tree "$game"
check "... with the uninstaller and the list of installed files in SDK" \
    test -f "$game/SDK/Mirelka-uninstall.exe" -a -f "$game/SDK/Mirelka-installed.txt"
key=$(key_of "$game")
check "one Uninstall key names the game folder as InstallLocation" test "$(printf '%s' "$key" | grep -c .)" = 1
uninstall_key_ok() {
    uninstaller="\"$(winpath "$game")\\SDK\\Mirelka-uninstall.exe\""
    [ "$(reg_value "$key" DisplayVersion)" = "$version" ] && [ "$(reg_value "$key" Publisher)" = Orvane ] &&
        [ -n "$(reg_value "$key" EstimatedSize)" ] &&
        reg_value "$key" InstallDate | grep -qx '20[0-9]\{6\}' &&
        [ "$(reg_value "$key" DisplayIcon)" = "$(winpath "$game")\\Velmar.exe,0" ] &&
        [ "$(reg_value "$key" UninstallString)" = "$uninstaller" ] &&
        [ "$(reg_value "$key" QuietUninstallString)" = "$uninstaller /S" ]
}
check "Uninstall key: version, publisher, size, install date, icon, uninstall commands" uninstall_key_ok
menu="$programs/Mirelka (Half-Life)"
check "Start menu shortcuts to Velmar, the read-me and the uninstaller, in a folder named after the game folder" \
    test -f "$menu/Mirelka.lnk" -a -f "$menu/Mirelka - read me.lnk" -a -f "$menu/Uninstall Mirelka.lnk"
check "a new SDKConfig.ini holds the setup's language (English: Language=0), so the hub starts in it" \
    sh -c 'printf "[General]\r\nLanguage=0\r\n" | cmp -s - "$1"' - "$game/SDK/SDKConfig.ini"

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
wait_gone() {  # wait_gone PATTERN: until no such process runs, up to a minute
    i=0
    while running "$1"; do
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

# hold_open FILE: a viewer holds FILE open (reading, others may only read)
# until stop_started
hold_open() {
    rm -f "$work/held"
    (timeout 120 wine "$work/hold.exe" "$(winpath "$work/held")" "$(winpath "$1")" </dev/null >/dev/null 2>&1) &
    wait_file "$work/held"
}

# held_run FOLDER FILE COMMAND...: COMMAND (a setup or an uninstaller) runs
# while a viewer holds FILE; its exit code in $code, and $unchanged = 0 when
# FOLDER is byte for byte as before.
held_run() {
    rm -rf "$work/held-before"
    cp -r "$1" "$work/held-before"
    hold_open "$2"
    folder=$1
    shift 2
    timeout 180 "$@" </dev/null >/dev/null 2>&1
    code=$?
    stop_started
    settle
    diff -r -q "$work/held-before" "$folder" >/dev/null
    unchanged=$?
}

# ---- the user's files, and an older build standing in as the installed programs
sdk="$game/SDK"
printf '[General]\r\nLanguage=1\r\n' >"$sdk/SDKConfig.ini"
printf 'user configurations\r\n' >"$sdk/GameCfg.wc"
printf '; my compile tools\r\n' >>"$sdk/Cartovex.ini"
printf 'not ours\r\n' >"$sdk/foreign.txt"
# The user's own files named as an earlier setup named its spares, and as
# this one names them.
printf 'my spare\r\n' >"$sdk/SDKConfig.ini.old"
printf 'my spare\r\n' >"$sdk/Cartovex.ini.old"
printf 'my spare\r\n' >"$sdk/Bramnet.exe.mirelka~0001"
printf 'my spare\r\n' >"$game/Mirelka-README-en.txt.old"
rm -f "$sdk/Strathen.scr"
mkdir -p "$work/saved"
cp "$sdk/SDKConfig.ini" "$sdk/GameCfg.wc" "$sdk/Cartovex.ini" "$sdk/foreign.txt" "$sdk/SDKConfig.ini.old" \
    "$sdk/Cartovex.ini.old" "$sdk/Bramnet.exe.mirelka~0001" "$work/saved/"
cp "$game/Mirelka-README-en.txt.old" "$work/saved/"
printf 'old' >>"$sdk/Bramnet.exe"
printf 'old' >>"$game/Velmar.exe"

# A silent setup, then a silent uninstall, while something holds the folder:
# their exit codes, whether either changed the installed files, and the
# uninstall entry's key afterwards. Stops what was started for the hold.
install_and_uninstall_while_held() {
    rm -rf "$work/library-before"
    cp -r "$library" "$work/library-before"
    timeout 180 wine "$setup" /S </dev/null >/dev/null 2>&1
    setup_code=$?
    diff -r -q "$work/library-before" "$library" >/dev/null
    setup_changed=$?
    timeout 180 wine "$sdk/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
    uninstall_code=$?
    # The uninstaller works from a copy of itself in a ~nsu*.tmp folder:
    # nothing is compared before that copy has ended.
    wait_gone 'nsu[^ ]*\.tmp'
    diff -r -q "$work/library-before" "$library" >/dev/null
    uninstall_changed=$?
    read_keys
    key_after=$(key_of "$game")
    stop_started
    settle
}

# ---- a suite program running from the folder: setup and uninstaller refuse,
# exit code 3, before touching a file
(cd "$sdk" && timeout 120 wine Bramnet.exe </dev/null >/dev/null 2>&1) &
wait_for 'SDK.Bramnet\.exe'
sleep 2
install_and_uninstall_while_held
check "silent install while Bramnet.exe runs from the folder ends with exit code 3" test "$setup_code" = 3
check "... and replaces nothing" test "$setup_changed" = 0
check "silent uninstall while Bramnet.exe runs ends with exit code 3, removes nothing, keeps the key" \
    test "$uninstall_code" = 3 -a "$uninstall_changed" = 0 -a "$key_after" = "$key"

# ---- a file that is no program, held open by another program (a viewer):
# setup and uninstaller refuse alike, exit code 3, before touching a file
hold_open "$game/Mirelka-README-en.txt"
install_and_uninstall_while_held
check "silent install while a viewer holds a read-me open ends with exit code 3 and replaces nothing" \
    test "$setup_code" = 3 -a "$setup_changed" = 0
check "silent uninstall while a viewer holds a read-me open ends with exit code 3, removes nothing, keeps the key" \
    test "$uninstall_code" = 3 -a "$uninstall_changed" = 0 -a "$key_after" = "$key"

# ---- upgrade: the user's files stay, foreign files stay, programs are replaced
# No /D: the setup proposes the folder of the previous install. The edited
# Cartovex.ini, which the setup keeps, is held open: it is not in the way;
# nor is a shipped file made read-only. A shortcut of the user's in the
# copy's Start menu folder leaves the folder the copy's.
hold_open "$sdk/Cartovex.ini"
chmod a-w "$sdk/BSPICON.ico"
printf 'my own\r\n' >"$menu/My own.lnk"
timeout 180 wine "$setup" /S </dev/null >/dev/null 2>&1
code=$?
stop_started
settle
check "upgrade while a viewer holds the edited Cartovex.ini (kept anyway) and with a read-only shipped file ends with exit code 0" \
    test "$code" = 0
check "... and keeps the copy's Start menu folder, which holds a shortcut of the user's" \
    test -f "$menu/Mirelka.lnk" -a -f "$menu/My own.lnk" -a "$(ls "$programs" | grep -c '^Mirelka')" = 1
rm -f "$menu/My own.lnk"
check "upgrade keeps SDKConfig.ini, GameCfg.wc, the changed Cartovex.ini and foreign.txt byte for byte" \
    sh -c 'for f in SDKConfig.ini GameCfg.wc Cartovex.ini foreign.txt; do cmp -s "$1/$f" "$2/$f" || exit 1; done' - \
    "$work/saved" "$sdk"
spares_ok() {
    for f in SDKConfig.ini.old Cartovex.ini.old Bramnet.exe.mirelka~0001; do
        cmp -s "$work/saved/$f" "$sdk/$f" || { echo "  SDK/$f changed or gone"; return 1; }
    done
    cmp -s "$work/saved/Mirelka-README-en.txt.old" "$game/Mirelka-README-en.txt.old" ||
        { echo "  Mirelka-README-en.txt.old changed or gone"; return 1; }
    left=$(find "$game" -name '*.mirelka~*' ! -name 'Bramnet.exe.mirelka~0001')
    [ -z "$left" ] || { echo "  spares left: $left"; return 1; }
}
check "... keeps the user's files named <name>.old or like the setup's spares, and leaves no spare of its own" spares_ok
check "upgrade replaces the programs" \
    sh -c 'cmp -s "$1/SDK/Bramnet.exe" "$2/SDK/Bramnet.exe" && cmp -s "$1/Velmar.exe" "$2/Velmar.exe"' - "$stage" "$game"
check "upgrade installs a missing shipped file (Strathen.scr)" cmp -s "$stage/SDK/Strathen.scr" "$sdk/Strathen.scr"

# ---- a write that fails midway (the disk fills up during an upgrade):
# everything goes back as it was, exit code 8. The game folder moves onto a
# small disk of its own (a tmpfs, mounted as root) with room for about half
# of the new files.
printf 'old' >>"$sdk/Bramnet.exe"
rm -rf "$work/library-before" "$work/game-aside"
cp -r "$library" "$work/library-before"
settle
mv "$game" "$work/game-aside"
mkdir "$game"
if mount -t tmpfs -o "size=$(($(du -sk "$work/game-aside" | cut -f1) * 3 / 2))k" tmpfs "$game"; then
    cp -a "$work/game-aside/." "$game/"
    timeout 180 wine "$setup" /S </dev/null >/dev/null 2>&1
    code=$?
    settle
    read_keys
    check "an upgrade whose writing fails midway (a full disk) ends with exit code 8" test "$code" = 8
    check "... and puts every file back as it was, the entry too" \
        sh -c 'diff -r -q "$1" "$2" && [ "$3" = "$4" ]' - "$work/library-before" "$library" "$(key_of "$game")" "$key"
    timeout 30 wineserver -k 2>/dev/null
    umount "$game" || umount -l "$game"
else
    check "a small disk for the failing write: mounting a tmpfs needs root" false
fi
rmdir "$game"
mv "$work/game-aside" "$game"
wine_run "$setup" /S
settle
sdkfile="$work/File-named-SDK"
mkdir -p "$sdkfile/valve"
printf 'MZ stand-in\r\n' >"$sdkfile/hl.exe"
printf 'not a folder\r\n' >"$sdkfile/SDK"
cp -r "$sdkfile" "$work/sdkfile-before"
timeout 180 wine "$setup" /S "/D=$(winpath "$sdkfile")" </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "an install that cannot make SDK (a file of that name) ends with exit code 8, the folder as it was, no entry" \
    sh -c '[ "$1" = 8 ] && diff -r -q "$2" "$3" && [ -z "$4" ]' - "$code" "$work/sdkfile-before" "$sdkfile" "$(key_of "$sdkfile")"

# ---- an earlier version (0.9.0, other templates) in a second folder, then
# this version over it: templates as 0.9.0 shipped them are replaced, an
# edited one stays; both copies keep their own key and uninstaller.
earlier="$work/earlier"
cp -r "$stage" "$earlier-stage"
printf '; as 0.9.0 shipped it\r\n' >>"$earlier-stage/SDK/Cartovex.ini"
printf '; as 0.9.0 shipped it\r\n' >>"$earlier-stage/SDK/Strathen.def"
printf 'only 0.9.0 shipped this\r\n' >"$earlier-stage/SDK/Mirelka-0.9.0.txt"
mkdir -p "$earlier-editable"
(cd "$earlier-stage" && cmake --install "$top/build/mingw" --component editable --prefix "$earlier-editable" >/dev/null)
SETUP_COMPRESSOR=zlib sh packaging/make-setup.sh "$earlier-stage" "$earlier-editable" "$earlier" 0.9.0 >/dev/null
# No blank in this /D: Wine would quote the argument, and a quoted /D is refused.
second="$work/Second-Half-Life"
mkdir -p "$second/valve"
printf 'MZ stand-in\r\n' >"$second/hl.exe"
wine_run "$earlier/Mirelka-0.9.0-setup.exe" /S "/D=$(winpath "$second")"
settle
printf '// my own\r\n' >>"$second/SDK/Strathen.scr"
cp "$second/SDK/Strathen.scr" "$work/saved/Strathen.scr"
wine_run "$setup" /S "/D=$(winpath "$second")"
settle
read_keys
check "upgrade from 0.9.0 replaces templates left as 0.9.0 shipped them (Cartovex.ini, Strathen.def)" \
    sh -c 'cmp -s "$1/SDK/Cartovex.ini" "$2/SDK/Cartovex.ini" && cmp -s "$1/SDK/Strathen.def" "$2/SDK/Strathen.def"' - "$stage" "$second"
check "... and keeps the edited Strathen.scr" cmp -s "$work/saved/Strathen.scr" "$second/SDK/Strathen.scr"
second_key=$(key_of "$second")
check "a second folder gets an Uninstall key of its own; the first copy's key stays" \
    test -n "$second_key" -a "$second_key" != "$key" -a "$(key_of "$game")" = "$key" -a "$(mirelka_keys | grep -c .)" = 2
check "... and a Start menu folder of its own, named after its game folder" \
    test -f "$programs/Mirelka (Second-Half-Life)/Mirelka.lnk" -a -f "$menu/Mirelka.lnk"

# ---- several copies, no /D: the one in Steam's Half-Life; without Steam a
# silent setup refuses to pick one (exit code 6)
printf 'old' >>"$sdk/Bramnet.exe"
printf 'old' >>"$second/SDK/Bramnet.exe"
wine_run reg delete 'HKCU\Software\Valve\Steam' /f
rm -rf "$work/library-before" "$work/second-before"
cp -r "$library" "$work/library-before"
cp -r "$second" "$work/second-before"
timeout 180 wine "$setup" /S </dev/null >/dev/null 2>&1
code=$?
settle
check "silent install without /D, two copies and no Steam ends with exit code 6 and changes nothing" \
    sh -c '[ "$1" = 6 ] && diff -r -q "$2" "$3" && diff -r -q "$4" "$5"' - "$code" "$work/library-before" "$library" "$work/second-before" "$second"
wine_run reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d "$(winpath "$steam" | tr '\\' '/')" /f
wine_run "$setup" /S
settle
check "with Steam it upgrades the copy in Steam's Half-Life folder and leaves the other" \
    sh -c 'cmp -s "$1/SDK/Bramnet.exe" "$2/SDK/Bramnet.exe" && ! cmp -s "$1/SDK/Bramnet.exe" "$3/SDK/Bramnet.exe"' - "$stage" "$game" "$second"
cp "$stage/SDK/Bramnet.exe" "$second/SDK/Bramnet.exe"

# ---- the folder page lists every copy, whole paths in a box that scrolls
more="$work/Third-Half-Life $work/Fourth-Half-Life"
for d in $more; do
    mkdir -p "$d/valve"
    printf 'MZ stand-in\r\n' >"$d/hl.exe"
    wine_run "$setup" /S "/D=$(winpath "$d")"
done
settle
rm -f "$work/copies.txt"
(timeout 120 wine "$setup" </dev/null >/dev/null 2>&1) &
timeout 120 wine "$work/pilot.exe" chooser:1 wizard:1:1000 wizard:1:1019 "read:1300:$(winpath "$work/copies.txt")" </dev/null >/dev/null 2>&1
stop_started
copies_listed() {
    [ -f "$work/copies.txt" ] || { echo "  no list of copies on the folder page"; return 1; }
    iconv -f UTF-16LE -t UTF-8 "$work/copies.txt" | tr -d '\r' >"$work/copies-utf8.txt"
    style=$(head -1 "$work/copies-utf8.txt")
    [ $((0x$style & 0x00200000)) != 0 ] || { echo "  the list does not scroll (style $style)"; return 1; }
    for d in "$game" "$second" $more; do
        grep -qxF "$(winpath "$d")" "$work/copies-utf8.txt" || { echo "  $d is not listed whole"; return 1; }
    done
}
check "the folder page lists all four copies with their whole paths, in a box that scrolls" copies_listed
for d in $more; do
    wine_run "$d/SDK/Mirelka-uninstall.exe" /S
done
settle

# The 0.9.0 Strathen.def put back: the uninstaller knows what 0.9.0 shipped.
cp "$earlier-stage/SDK/Strathen.def" "$second/SDK/Strathen.def"
# A file only 0.9.0 shipped goes too: held open, it stops the uninstaller
# before anything goes.
held_run "$second" "$second/SDK/Mirelka-0.9.0.txt" wine "$second/SDK/Mirelka-uninstall.exe" /S
check "uninstall while a viewer holds a file only an earlier version shipped ends with exit code 3 and removes nothing" \
    test "$code" = 3 -a "$unchanged" = 0
timeout 180 wine "$second/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
read_keys
check "uninstall /S waits for its work and ends with exit code 0: key and programs gone by then" \
    sh -c '[ "$1" = 0 ] && [ -z "$(printf "%s" "$2" | grep -x "$3")" ] && [ ! -e "$4/SDK/Bramnet.exe" ]' - \
    "$code" "$(mirelka_keys)" "$second_key" "$second"
settle
check "uninstall removes a template as an earlier installed version shipped it, keeps the edited one" \
    test ! -e "$second/SDK/Strathen.def" -a ! -e "$second/SDK/Cartovex.ini" -a -f "$second/SDK/Strathen.scr"
check "... and a file only the earlier version shipped" test ! -e "$second/SDK/Mirelka-0.9.0.txt"
check "uninstalling the second copy leaves the first copy's key, files and shortcuts" \
    test "$(key_of "$game")" = "$key" -a -f "$game/SDK/Bramnet.exe" -a -f "$menu/Mirelka.lnk" -a ! -e "$programs/Mirelka (Second-Half-Life)"

# ---- the uninstaller refuses a folder it did not install into: a suite laid
# out by hand, even with a copy of the uninstaller and of the list
other="$work/Other"
cp -r "$stage" "$other"
cp "$sdk/Mirelka-uninstall.exe" "$sdk/Mirelka-uninstall.dat" "$sdk/Mirelka-installed.txt" "$other/SDK/"
cp -r "$other" "$work/other-before"
timeout 180 wine "$other/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "uninstaller run against another folder ends with exit code 2" test "$code" = 2
check "... and changes nothing there" diff -r -q "$work/other-before" "$other"
check "... nor the Uninstall key" test "$(key_of "$game")" = "$key"

# ---- file types that Sumbrel registered: those pointing into this copy go
# with it (extension keys only while they name the class exactly, as Sumbrel
# removes them); those pointing into another copy stay.
F=$(reg_escaped "$sdk")
O=$(reg_escaped "$other/SDK")
reg_import <<REG
[HKEY_CLASSES_ROOT\\.bsp]
@="MRLKA.BSP"
[HKEY_CLASSES_ROOT\\MRLKA.BSP\\DefaultIcon]
@="\\"$F\\\\BSPICON.ico\\""
[HKEY_CLASSES_ROOT\\MRLKA.BSP\\shell\\open\\command]
@="blank.exe"
[HKEY_CLASSES_ROOT\\.mdl]
@="MRLKA.MDL"
[HKEY_CLASSES_ROOT\\MRLKA.MDL\\shell\\open\\command]
@="\\"$F\\\\hlmv.exe\\" \\"%1\\""
[HKEY_CLASSES_ROOT\\.spr]
@="mrlka.spr"
[HKEY_CLASSES_ROOT\\MRLKA.SPR\\DefaultIcon]
@="\\"$F\\\\SPRICON.ico\\""
[HKEY_CLASSES_ROOT\\.wad]
@="MRLKA.WAD"
[HKEY_CLASSES_ROOT\\MRLKA.WAD\\DefaultIcon]
@="\\"$O\\\\WADICON.ico\\""
REG
check "(file types registered for the test)" hkcr_exists 'MRLKA.BSP\DefaultIcon'

# ---- silent uninstall: ours goes, the user's stays
timeout 180 wine "$sdk/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "uninstall ends with exit code 0" test "$code" = 0
ours_gone() {
    for f in $(cd "$stage" && find . -type f) ./SDK/Mirelka-uninstall.exe ./SDK/Mirelka-uninstall.dat ./SDK/Mirelka-installed.txt; do
        case $f in ./SDK/Cartovex.ini) continue ;; esac
        [ ! -e "$game/$f" ] || { echo "  $f is still there"; return 1; }
    done
}
check "uninstall removes every file it installed (Strathen.scr too, as shipped)" ours_gone
check "uninstall keeps the user's files and the foreign file byte for byte" \
    sh -c 'for f in SDKConfig.ini GameCfg.wc Cartovex.ini foreign.txt; do cmp -s "$1/$f" "$2/$f" || exit 1; done' - \
    "$work/saved" "$sdk"
check "uninstall removes the Uninstall key" no_key
check "uninstall removes the Start menu shortcuts" test ! -e "$menu"
check "uninstall leaves the game alone" test -f "$game/hl.exe" -a -d "$game/valve"
types_ok() {
    left=
    for k in MRLKA.BSP .bsp MRLKA.MDL .mdl MRLKA.SPR .spr MRLKA.WAD .wad; do
        hkcr_exists "$k" && left="$left $k"
    done
    [ "$left" = " .spr MRLKA.WAD .wad" ] || { echo "  left below HKCR:$left"; return 1; }
}
check "uninstall removes the file types pointing into its folder, by Sumbrel's rule, and no others" types_ok

# ---- install and uninstall on a clean game folder leave it as it was
clean="$work/Clean"
mkdir -p "$clean/valve"
printf 'MZ stand-in\r\n' >"$clean/hl.exe"
cp -r "$clean" "$work/clean-before"
wine_run "$setup" /S "/D=$(winpath "$clean")"
settle
check "silent install with /D installs there" same_tree "$clean"
# Started as a double-click in Explorer starts it: its working folder SDK.
(cd "$clean/SDK" && wine_run Mirelka-uninstall.exe /S)
settle
check "install then uninstall leaves a clean game folder as it was (SDK removed)" diff -r -q "$work/clean-before" "$clean"

# ---- a folder whose paths would be too long for Windows: refused (exit
# code 7) before anything is written; one at the limit installs and
# uninstalls
longest=$(sed -n 's/^!define MIRELKA_LONGEST //p' "$packages/lists/Files.nsh")
long_folder() {  # long_folder N: a folder below $work/long whose Windows path has N characters
    p="$work/long"
    rest=$(($1 - $(winpath "$p" | wc -m)))
    while [ "$rest" -gt 0 ]; do
        k=$((rest - 1))
        [ "$k" -gt 100 ] && k=100
        [ $((rest - 1 - k)) = 1 ] && k=$((k - 1))
        p="$p/$(printf '%*s' "$k" '' | tr ' ' x)"
        rest=$((rest - 1 - k))
    done
    printf '%s' "$p"
}
over=$(long_folder $((260 - longest)))
fits=$(long_folder $((259 - longest)))
for d in "$over" "$fits"; do
    mkdir -p "$d/valve"
    printf 'MZ stand-in\r\n' >"$d/hl.exe"
done
timeout 180 wine "$setup" /S "/D=$(winpath "$over")" </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "silent install into a folder whose longest path would pass 259 characters ends with exit code 7, nothing written" \
    test "$code" = 7 -a ! -e "$over/SDK" -a ! -e "$over/Velmar.exe" -a -z "$(key_of "$over")"
wine_run "$setup" /S "/D=$(winpath "$fits")"
settle
read_keys
fits_key=$(key_of "$fits")
timeout 180 wine "$fits/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "a folder at the limit installs, and its uninstaller removes it and its entry" \
    test -n "$fits_key" -a "$code" = 0 -a ! -e "$fits/SDK" -a -z "$(key_of "$fits")"

# ---- a game folder with a long last name: its Start menu folder is named
# short enough that every shortcut's path stays within 259 characters
n=$((259 - longest - $(winpath "$work" | wc -m) - 1))
[ "$n" -gt 200 ] && n=200
long_name="$work/$(printf '%*s' "$n" '' | tr ' ' y)"
mkdir -p "$long_name/valve"
printf 'MZ stand-in\r\n' >"$long_name/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$long_name")"
settle
shortcuts_fit() {
    folder=$(ls "$programs" | grep '^Mirelka (yyy')
    [ -n "$folder" ] || { echo "  no Start menu folder"; return 1; }
    for f in "Mirelka.lnk" "Mirelka - read me.lnk" "Uninstall Mirelka.lnk"; do
        [ -f "$programs/$folder/$f" ] || { echo "  $f missing"; return 1; }
        [ "$(printf 'C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\%s\\%s' "$folder" "$f" | wc -m)" -le 259 ] ||
            { echo "  $folder\\$f is too long"; return 1; }
    done
}
check "a game folder with a $n-character name gets every shortcut, each path within 259 characters" shortcuts_fit
wine_run "$long_name/SDK/Mirelka-uninstall.exe" /S
settle

# ---- one spelling of a folder: a doubled separator, "..", another letter
# case and a trailing separator name the same entry, and its uninstaller works
spelled="$work/w/G7"
mkdir -p "$spelled/valve"
printf 'MZ stand-in\r\n' >"$spelled/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$work/w")\\\\G7"
settle
read_keys
spelled_key=$(key_of "$spelled")
check "an install whose /D has a doubled separator records the folder in its one spelling" test -n "$spelled_key"
wine_run "$setup" /S "/D=$(winpath "$work/w")\\x\\..\\g7\\"
settle
read_keys
check "... and a reinstall spelled with .., another letter case and a trailing separator keeps that one entry" \
    test "$(key_of "$spelled")" = "$spelled_key" -a "$(mirelka_keys | grep -c .)" = 1
reinstall() {  # reinstall FOLDER-AS-GIVEN: a silent setup with that /D; its exit code in $code
    timeout 180 wine "$setup" /S "/D=$1" </dev/null >/dev/null 2>&1
    code=$?
    settle
    read_keys
}
one_entry() { [ "$(key_of "$spelled")" = "$spelled_key" ] && [ "$(mirelka_keys | grep -c .)" = 1 ]; }
reinstall "$(winpath "$work/w" | tr '\\' /)/G7"
check "... and one spelled with / separators (exit code $code)" sh -c '[ "$1" = 0 ]' - "$code"
check "... keeps that one entry" one_entry
reinstall "\\\\?\\$(winpath "$spelled")"
check "... and one spelled \\\\?\\ (exit code $code)" sh -c '[ "$1" = 0 ]' - "$code"
check "... keeps that one entry" one_entry
# The setup's folder page, typed into as people do: "/" separators, the
# quotes of Explorer's "Copy as path"; the page takes the one spelling.
page_install() {  # page_install STEP: the pilot's step that fills the folder box, then Install
    (timeout 180 wine "$setup" </dev/null >/dev/null 2>&1) &
    timeout 180 wine "$work/pilot.exe" chooser:1 wizard:1:1000 wizard:1:1019 "$1" wizard:1:1016 ready </dev/null >/dev/null 2>&1
    code=$?
    stop_started
    settle
    read_keys
}
page_install "type:1019:$(winpath "$work/w" | tr '\\' /)/x/../G7/"
check "the folder page takes a folder typed with / separators and .. (pilot's exit code $code)" sh -c '[ "$1" = 0 ]' - "$code"
check "... keeps that one entry" one_entry
page_install "quoted:1019:$(winpath "$spelled")"
check "the folder page takes a folder in quotes, as Explorer copies a path (pilot's exit code $code)" sh -c '[ "$1" = 0 ]' - "$code"
check "... keeps that one entry" one_entry
timeout 180 wine "$spelled/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "... whose own uninstaller removes the copy" test "$code" = 0 -a ! -e "$spelled/SDK" -a -z "$(mirelka_keys)"

# ---- a moved game folder: upgraded in its new place it keeps one entry;
# moved again, its uninstaller removes it with its old entry
mkdir -p "$work/Moved-1/valve"
printf 'MZ stand-in\r\n' >"$work/Moved-1/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$work/Moved-1")"
settle
mv "$work/Moved-1" "$work/Moved-2"
wine_run "$setup" /S "/D=$(winpath "$work/Moved-2")"
settle
read_keys
check "a copy moved and upgraded in its new folder has one entry, for that folder; the old one and its shortcuts are gone" \
    test -n "$(key_of "$work/Moved-2")" -a "$(mirelka_keys | grep -c .)" = 1 \
    -a ! -e "$programs/Mirelka (Moved-1)" -a -f "$programs/Mirelka (Moved-2)/Mirelka.lnk"
mv "$work/Moved-2" "$work/Moved-3"
timeout 180 wine "$work/Moved-3/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "the uninstaller of a moved copy removes it, its old entry and its shortcuts" \
    test "$code" = 0 -a ! -e "$work/Moved-3/SDK" -a -z "$(mirelka_keys)" -a ! -e "$programs/Mirelka (Moved-2)"

# ---- a copy moved away and a new copy installed in its old place: the
# moved one's uninstaller removes it and leaves the new copy's entry
place_a="$work/Place-A"
place_b="$work/Place-B"
mkdir -p "$place_a/valve"
printf 'MZ stand-in\r\n' >"$place_a/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$place_a")"
settle
mv "$place_a" "$place_b"
mkdir -p "$place_a/valve"
printf 'MZ stand-in\r\n' >"$place_a/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$place_a")"
settle
read_keys
key_a=$(key_of "$place_a")
timeout 180 wine "$place_b/SDK/Mirelka-uninstall.exe" /S </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "the uninstaller of a copy moved away from a folder that got a new copy removes it (exit code 0)" \
    test "$code" = 0 -a ! -e "$place_b/SDK" -a ! -e "$place_b/Velmar.exe"
check "... and leaves the new copy's entry, files and shortcuts" \
    test -n "$key_a" -a "$(key_of "$place_a")" = "$key_a" -a -f "$place_a/SDK/Bramnet.exe" -a -f "$programs/Mirelka (Place-A)/Mirelka.lnk"
wine_run "$place_a/SDK/Mirelka-uninstall.exe" /S
settle

# ---- the language: the shortcuts follow the latest setup's language and go
# whatever language made them; SDKConfig.ini gets one only when it has none
lang="$work/Language"
mkdir -p "$lang/valve"
printf 'MZ stand-in\r\n' >"$lang/hl.exe"
ukrainian wine_run "$setup" /S "/D=$(winpath "$lang")"
settle
check "a Ukrainian install writes Language=1 into a new SDKConfig.ini" \
    sh -c 'printf "[General]\r\nLanguage=1\r\n" | cmp -s - "$1"' - "$lang/SDK/SDKConfig.ini"
# The SDKConfig.ini the setup made goes with the copy: held open, it stops
# the uninstaller before anything goes.
held_run "$lang" "$lang/SDK/SDKConfig.ini" wine "$lang/SDK/Mirelka-uninstall.exe" /S
check "uninstall while a viewer holds the SDKConfig.ini the setup made ends with exit code 3 and removes nothing" \
    test "$code" = 3 -a "$unchanged" = 0
wine_run "$setup" /S "/D=$(winpath "$lang")"
settle
check "an English upgrade replaces the Ukrainian shortcuts: the folder holds exactly the English ones" \
    test "$(ls "$programs/Mirelka (Language)" | LC_ALL=C sort | tr '\n' '|')" = "Mirelka - read me.lnk|Mirelka.lnk|Uninstall Mirelka.lnk|"
check "... and leaves the language in SDKConfig.ini as it was" \
    sh -c 'printf "[General]\r\nLanguage=1\r\n" | cmp -s - "$1"' - "$lang/SDK/SDKConfig.ini"
printf '[User]\r\nNickname=\314\340\352\361\r\n[General]\r\nPath=C:\\Games\r\n' >"$lang/SDK/SDKConfig.ini"
# An SDKConfig.ini without a language is rewritten: held open, it stops the
# setup before anything changes.
held_run "$lang" "$lang/SDK/SDKConfig.ini" env LOCPATH="$work/locale" LC_ALL=uk_UA.UTF-8 wine "$setup" /S "/D=$(winpath "$lang")"
check "an upgrade while a viewer holds an SDKConfig.ini without a language ends with exit code 3 and changes nothing" \
    test "$code" = 3 -a "$unchanged" = 0
ukrainian wine_run "$setup" /S "/D=$(winpath "$lang")"
settle
check "over an SDKConfig.ini without a language the line goes below [General]; every other byte stays" \
    sh -c 'printf "[User]\r\nNickname=\314\340\352\361\r\n[General]\r\nLanguage=1\r\nPath=C:\\Games\r\n" | cmp -s - "$1"' - "$lang/SDK/SDKConfig.ini"
# UTF-16 saved without its byte order mark: the setup cannot add a line
# that reads back, so the file stays as it is.
printf '[\0U\0s\0e\0r\0]\0\r\0\n\0' >"$lang/SDK/SDKConfig.ini"
cp "$lang/SDK/SDKConfig.ini" "$work/utf16-config"
wine_run "$setup" /S "/D=$(winpath "$lang")"
settle
check "an SDKConfig.ini in UTF-16 without its mark is left byte for byte as it was" \
    cmp -s "$work/utf16-config" "$lang/SDK/SDKConfig.ini"
wine_run "$lang/SDK/Mirelka-uninstall.exe" /S
settle
check "uninstall removes the (Ukrainian) shortcuts and keeps the user's SDKConfig.ini" \
    test ! -e "$programs/Mirelka (Language)" -a -f "$lang/SDK/SDKConfig.ini" -a ! -e "$lang/SDK/Bramnet.exe"

# ---- a silent downgrade: refused (exit code 5) unless /DOWNGRADE allows it
down="$work/Downgrade"
mkdir -p "$down/valve"
printf 'MZ stand-in\r\n' >"$down/hl.exe"
wine_run "$setup" /S "/D=$(winpath "$down")"
settle
cp -r "$down" "$work/down-before"
timeout 180 wine "$earlier/Mirelka-0.9.0-setup.exe" /S "/D=$(winpath "$down")" </dev/null >/dev/null 2>&1
code=$?
settle
read_keys
check "a silent downgrade ends with exit code 5 and changes nothing" \
    sh -c '[ "$1" = 5 ] && diff -r -q "$2" "$3" && [ "$4" = "$5" ]' - "$code" "$work/down-before" "$down" \
    "$(reg_value "$(key_of "$down")" DisplayVersion)" "$version"
# Moved, its entry removed (as the setup offers for a copy gone from its
# folder): the copy still knows its version.
mv "$down" "$work/Downgrade-moved"
wine_run reg delete "$uninstall_root\\$(key_of "$down")" /f
rm -rf "$work/down-before"
cp -r "$work/Downgrade-moved" "$work/down-before"
timeout 180 wine "$earlier/Mirelka-0.9.0-setup.exe" /S "/D=$(winpath "$work/Downgrade-moved")" </dev/null >/dev/null 2>&1
code=$?
settle
check "a silent downgrade of a moved copy whose entry went ends with exit code 5 and changes nothing" \
    sh -c '[ "$1" = 5 ] && diff -r -q "$2" "$3"' - "$code" "$work/down-before" "$work/Downgrade-moved"
mv "$work/Downgrade-moved" "$down"
wine_run "$setup" /S "/D=$(winpath "$down")"
settle
wine_run "$earlier/Mirelka-0.9.0-setup.exe" /S /DOWNGRADE "/D=$(winpath "$down")"
settle
read_keys
check "... and with /DOWNGRADE installs the older version" test "$(reg_value "$(key_of "$down")" DisplayVersion)" = 0.9.0
wine_run "$down/SDK/Mirelka-uninstall.exe" /S
settle

# ---- no user's Steam: the machine-wide Steam's library list in its form
# before 2021, with a broken line before the library that holds Half-Life;
# the list names the library in small letters, the setup keeps the letter
# case on disk.
wine_run reg delete 'HKCU\Software\Valve\Steam' /f
steam2="$work/Machine Steam"
library2="$work/Old Library"
game2="$library2/steamapps/common/Half-Life"
mkdir -p "$steam2/steamapps" "$game2/valve"
printf 'MZ stand-in\r\n' >"$game2/hl.exe"
printf '"LibraryFolders"\n{\n\t"TimeNextStatsReport"\t\t"1700000000"\n\t"ContentStatsID"\t\t"-42"\n\t"1"\t\t"C:\\\\Broken\n\t"2"\t\t"%s"\n}\n' \
    "$(vdf_path "$library2" | sed 's/Old Library/old library/')" >"$steam2/steamapps/libraryfolders.vdf"
wine_run reg add 'HKLM\Software\Wow6432Node\Valve\Steam' /v InstallPath /d "$(winpath "$steam2")" /f
wine_run "$setup" /S
settle
read_keys
check "silent install finds Half-Life through the machine-wide Steam and its list before 2021" same_tree "$game2"
check "... and records the folder in its letter case on disk" test -n "$(key_of "$game2")"

finish
