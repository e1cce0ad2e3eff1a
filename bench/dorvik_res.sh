#!/bin/bash
# Dorvik's own RES generator and map package on a game folder made by
# bench/dorvik_res.exe: the RES files of 200 maps against reading every file
# the run opens once, the peak memory of that run, and the package of one
# map of 50 files (30 MB) against the same bytes copied into a stored zip.
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
scratch=$(mktemp -d)
trap 'bench_teardown; rm -rf "$scratch"' EXIT
run() { wine "$BUILD/bench/dorvik_res.exe" "$1" "$(winpath "$scratch")" </dev/null 2>/dev/null | tr -d '\r'; }
run make
run res
run package
