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
read -r _ res floor ratio peak listing <<<"$(run res)"
report "Dorvik /res, 200 maps, vs reading their files" "${ratio}x" "(${res} ms vs ${floor} ms; listing alone ${listing} ms; goal <= 2x)"
report "Dorvik /res, 200 maps, peak working set" "${peak} MB" "(goal <= 64 MB)"
read -r _ package stored pratio <<<"$(run package)"
report "Dorvik package, 50 files, 30 MB, vs a stored zip" "${pratio}x" "(${package} ms vs ${stored} ms; goal <= 1.5x)"
