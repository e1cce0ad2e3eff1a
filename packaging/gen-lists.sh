#!/bin/sh
# Writes the installer's file lists from the tree that `cmake --install` laid
# out, so that whatever CMake installs is installed and removed again with no
# hand-kept list:
#   gen-lists.sh STAGE EDITABLE OUTDIR
#   STAGE     the whole install tree
#   EDITABLE  the tree of `cmake --install --component editable`: the files
#             the user may change (mirelka_data(... EDITABLE))
#   OUTDIR/Files.nsh              install, removal, in-use and folder macros, size
#   OUTDIR/Mirelka-installed.txt  "<SHA-256> <path>" of every shipped file, left in
#                                 SDK at install (the uninstaller's proof that it
#                                 installed here, and what each file was as shipped)
set -e
stage=$1
editable=$2
out=$3
[ -d "$stage" ] && [ -d "$editable" ] && [ -n "$out" ] || { echo "usage: $0 STAGE EDITABLE OUTDIR" >&2; exit 2; }
stage=$(cd "$stage" && pwd)
editable=$(cd "$editable" && pwd)
mkdir -p "$out"

files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ -n "$files" ] || { echo "$0: no files in $stage" >&2; exit 1; }
# NSIS would read $ and quotes inside its strings; no shipped name has them.
if printf '%s\n' "$files" | grep -q '[$"\\` ]'; then
    echo "$0: a file name in $stage holds \$, \", \\, \` or a blank: $(printf '%s\n' "$files" | grep '[$"\\` ]' | head -1)" >&2
    exit 1
fi
for f in $(cd "$editable" && find . -type f | sed 's|^\./||'); do
    [ -f "$stage/$f" ] || { echo "$0: editable $f is not in $stage" >&2; exit 1; }
done

is_editable() { [ -f "$editable/$1" ]; }
win() { printf '%s' "$1" | tr '/' '\\'; }
hash() { sha256sum "$stage/$1" | cut -d' ' -f1; }
# printf, not echo: a shell's echo may read the backslashes of Windows paths.
line() { printf '%s\n' "$*"; }
outpath() {  # the SetOutPath argument for the folder of $1
    d=$(dirname "$1")
    if [ "$d" = . ]; then printf '$INSTDIR'; else printf '$INSTDIR\\%s' "$(win "$d")"; fi
}

{
    line "; Made by packaging/gen-lists.sh from the cmake --install tree; do not edit."
    line "!define MIRELKA_SIZE_KB $(du -sk "$stage" | cut -f1)"
    # The longest path below the game folder, with its leading backslash:
    # every shipped file and the three the setup writes into SDK, each with
    # the spare name (".mirelka~0001", see Replace.nsh) that an upgrade gives
    # it until the new one is in place, and the temporary file beside
    # SDKConfig.ini that the programs write through.
    longest=$( { printf '%s\n' "$files"; printf 'SDK/%s\n' Mirelka-uninstall.exe Mirelka-uninstall.dat Mirelka-installed.txt; } |
        awk '{ n = length($0) + 1 + length(".mirelka~0001"); if (n > m) m = n } END { print m }')
    temp=$(printf '\\SDK\\SDKConfig.ini.~4294967295.tmp' | wc -c)
    [ "$temp" -gt "$longest" ] && longest=$temp
    line "!define MIRELKA_LONGEST $longest"
    # Programs and everything else the user does not edit: always replaced.
    line "!macro MirelkaInstallFiles"
    dir=-
    printf '%s\n' "$files" | while IFS= read -r f; do
        is_editable "$f" && continue
        d=$(outpath "$f")
        [ "$d" = "$dir" ] || line "  SetOutPath \"$d\""
        dir=$d
        line "  !insertmacro MirelkaPlace \"$(win "$f")\" \"$stage/$f\""
    done
    line "!macroend"
    # Replaced only while missing or still as some version shipped it.
    line "!macro MirelkaInstallEditable"
    printf '%s\n' "$files" | while IFS= read -r f; do
        is_editable "$f" || continue
        line "  !insertmacro MirelkaPlaceEditable \"$(outpath "$f")\" \"$(win "$f")\" \"$stage/$f\""
    done
    line "!macroend"
    # Editable files go by the hashes of the installed list instead.
    line "!macro MirelkaRemoveFiles"
    printf '%s\n' "$files" | while IFS= read -r f; do
        is_editable "$f" || line "  Delete \"\$INSTDIR\\$(win "$f")\""
    done
    line "!macroend"
    # A file that a running program or a viewer holds open cannot be
    # replaced or removed: every shipped file that is always replaced is
    # looked at; the editable ones only where the setup replaces them (a
    # file it keeps is not in the way), and the uninstaller looks at those by
    # the installed list.
    line "!macro MirelkaFindInUse UN"
    printf '%s\n' "$files" | while IFS= read -r f; do
        is_editable "$f" && continue
        line "  StrCpy \$R0 \"$(win "$f")\""
        line "  Call \${UN}AddIfInUse"
    done
    line "!macroend"
    line "!macro MirelkaFindEditableInUse"
    printf '%s\n' "$files" | while IFS= read -r f; do
        is_editable "$f" || continue
        line "  StrCpy \$R5 \"$(win "$f")\""
        line "  Call AddIfReplacedAndInUse"
    done
    line "!macroend"
    # Deepest first; RMDir leaves a folder that still holds anything.
    line "!macro MirelkaRemoveFolders"
    (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | awk -F/ '{ print NF "\t" $0 }' |
        LC_ALL=C sort -k1,1nr -k2 | cut -f2) | while IFS= read -r d; do
        line "  RMDir \"\$INSTDIR\\$(win "$d")\""
    done
    line "!macroend"
} > "$out/Files.nsh"

{
    printf 'Mirelka installed these files below this game folder, each with its SHA-256 as shipped; SDK\\Mirelka-uninstall.exe removes them again (a file you may edit only while it is as some installed version shipped it).\r\n'
    printf '%s\n' "$files" | while IFS= read -r f; do printf '%s %s\r\n' "$(hash "$f")" "$(win "$f")"; done
} > "$out/Mirelka-installed.txt"
