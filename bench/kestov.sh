#!/bin/bash
# Kestov (sprite attribute launcher): start to its first visible window, the
# open dialog, against the empty window program's first window.
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap 'bench_teardown; rm -rf "$sample"' EXIT

sample=$(mktemp -d)
cp "$BUILD/spriteattr/Kestov.exe" "$sample/"
printf '[General]\r\nLanguage=2\r\n' >"$sample/SDKConfig.ini"

floor=${floor_window:-$(first_window_ms "$EMPTY")}
window=$(first_window_ms "$sample/Kestov.exe")
report "Kestov, start to the open dialog" "$window" "ms (ratio to empty program: $(ratio "$window" "$floor"))"
