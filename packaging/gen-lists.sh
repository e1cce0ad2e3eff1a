#!/bin/sh
# Writes the installer's file lists from the tree that `cmake --install` laid
# out, so that whatever CMake installs is installed and removed again with no
# hand-kept list:
#   gen-lists.sh STAGE OUTDIR
#   OUTDIR/Files.nsh            install, removal and folder macros, size
#   OUTDIR/Mirelka-installed.txt  the list of our files, left in SDK at install
#                               (the uninstaller's proof that it installed here)
set -e
stage=$1
out=$2
[ -d "$stage" ] && [ -n "$out" ] || { echo "usage: $0 STAGE OUTDIR" >&2; exit 2; }
stage=$(cd "$stage" && pwd)
mkdir -p "$out"

# Files that the user or the suite may have changed: installed only when
# missing, removed only when still byte for byte as shipped.
is_kept() {
    case $(basename "$1" | tr '[:upper:]' '[:lower:]') in
    sdkconfig.ini | gamecfg.wc | strathen.ini | hlmv.ini | cartovex.ini | strathen.scr | *.def) return 0 ;;
    esac
    return 1
}

files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ -n "$files" ] || { echo "$0: no files in $stage" >&2; exit 1; }
# NSIS would read $ and quotes inside its strings; no shipped name has them.
if printf '%s\n' "$files" | grep -q '[$"\\`]'; then
    echo "$0: a file name in $stage holds \$, \", \\ or \`: $(printf '%s\n' "$files" | grep '[$"\\`]' | head -1)" >&2
    exit 1
fi

win() { printf '%s' "$1" | tr '/' '\\'; }
# printf, not echo: a shell's echo may read the backslashes of Windows paths.
line() { printf '%s\n' "$*"; }

emit_files() {  # $1 = kept | replaced
    dir=-
    printf '%s\n' "$files" | while IFS= read -r f; do
        if is_kept "$f"; then [ "$1" = kept ] || continue; else [ "$1" = replaced ] || continue; fi
        d=$(dirname "$f")
        if [ "$d" != "$dir" ]; then
            dir=$d
            if [ "$d" = . ]; then line '  SetOutPath "$INSTDIR"'; else line "  SetOutPath \"\$INSTDIR\\$(win "$d")\""; fi
        fi
        line "  File \"$stage/$f\""
    done
}

{
    line "; Made by packaging/gen-lists.sh from the cmake --install tree; do not edit."
    line "!define MIRELKA_SIZE_KB $(du -sk "$stage" | cut -f1)"
    line "!macro MirelkaInstallFiles"
    line "  SetOverwrite on"
    emit_files replaced
    line "  SetOverwrite off"
    emit_files kept
    line "  SetOverwrite on"
    line "!macroend"
    line "!macro MirelkaRemoveFiles"
    printf '%s\n' "$files" | while IFS= read -r f; do
        if is_kept "$f"; then
            line "  !insertmacro MirelkaRemoveIfShipped \"$(win "$f")\" \"$stage/$f\""
        else
            line "  Delete \"\$INSTDIR\\$(win "$f")\""
        fi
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
    printf 'Mirelka installed these files below this game folder; SDK\\Mirelka-uninstall.exe removes them again (settings files only while unchanged).\r\n'
    printf '%s\n' "$files" | while IFS= read -r f; do printf '%s\r\n' "$(win "$f")"; done
} > "$out/Mirelka-installed.txt"
