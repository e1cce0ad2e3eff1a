#!/bin/bash
# Velmar (the starter): start to exit, having started SDK\Bramnet.exe (a
# stand-in that records its command line and ends), against the empty window
# program's start to exit with /exit (paired runs).
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap 'bench_teardown; rm -rf "$sample"' EXIT

sample=$(mktemp -d)
cp "$BUILD/starter/Velmar.exe" "$sample/"
mkdir -p "$sample/SDK"
cp "$BUILD/tests/bin/probe.exe" "$sample/SDK/Bramnet.exe"

result "Velmar, start to exit" "$(paired exit "$EMPTY" /exit -- "$sample/Velmar.exe")" 1.10
