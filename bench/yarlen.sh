#!/bin/bash
# Yarlen (path resetter): start to exit with /silent, which rewrites the four
# stored paths in three existing settings files, against the empty window
# program's start to exit with /exit (paired runs; every run rewrites the
# files again).
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap 'bench_teardown; rm -rf "$sample"' EXIT

sample=$(mktemp -d)
mkdir -p "$sample/SDK"
cp "$BUILD/pathreset/Yarlen.exe" "$sample/SDK/"
printf '[General]\r\nLanguage=1\r\nPath=C:\\Old\r\n[User]\r\nNickname=Mapper\r\n' >"$sample/SDK/SDKConfig.ini"
printf '[General]\r\nSpawnEntity=info_player_start\r\nPath=C:\\Old\r\n\r\n[BSP_view]\r\nResolution=2\r\n' \
    >"$sample/SDK/Strathen.ini"
printf '[Paths]\r\nDecompiler=C:\\Old\\SDK\\mdldec.exe\r\nCompiler=C:\\Old\\SDK\\studiomdl.exe\r\n' >"$sample/SDK/hlmv.ini"

result "Yarlen /silent, start to exit" "$(paired exit "$EMPTY" /exit -- "$sample/SDK/Yarlen.exe" /silent)" 1.10
grep -qF "Path=$(winpath "$sample")" "$sample/SDK/SDKConfig.ini" || echo "(Yarlen did not write SDKConfig.ini)"
