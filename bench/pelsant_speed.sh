#!/bin/bash
# Pelsant on every core and off the window's thread: a WAD of 300 textures from
# one worker and from all, the window's answers during Build WAD, the preview
# after a settings change, the peak memory of /build on a 2048 x 2048 picture.
# Runs the Windows program bench/pelsant_speed.exe under Wine.
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
scratch=$(mktemp -d)
trap 'bench_teardown; rm -rf "$scratch"' EXIT
wine "$BUILD/bench/pelsant_speed.exe" "$(winpath "$scratch")" "$(winpath "$BUILD/wadscript/Pelsant.exe")" </dev/null \
    2>/dev/null | tr -d '\r'
