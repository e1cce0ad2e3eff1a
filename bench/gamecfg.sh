#!/bin/bash
# GameCfg.wc: reading then writing 255 configurations with 255 FGD paths each
# (about 8.7 MB) against the same bytes read and written raw. Runs the
# Windows program bench/gamecfg_bench.exe under Wine.
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap bench_teardown EXIT
wine "$BUILD/bench/gamecfg_bench.exe" </dev/null 2>/dev/null | tr -d '\r'
