#!/bin/bash
# Pelsant with a 40 MB WAD of 3,000 textures: opened and listed in the WAD
# window, and all taken out as PNG against the same pixels written
# unconverted. Runs the Windows program bench/wad_open.exe under Wine.
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
scratch=$(mktemp -d)
trap 'bench_teardown; rm -rf "$scratch"' EXIT
wine "$BUILD/bench/wad_open.exe" "$(winpath "$scratch")" </dev/null 2>/dev/null | tr -d '\r'
