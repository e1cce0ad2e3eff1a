#!/bin/bash
# Cartovex (game configuration editor): start to first window against the
# empty window program, idle CPU, and the autodetection search over 1,000
# mod folders against a bare listing of that folder (bench/cartovex_search.exe).
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap 'bench_teardown; rm -rf "$sample"' EXIT

sample=$(mktemp -d)
mkdir -p "$sample/valve" "$sample/SDK"
cp "$BUILD/gamecfg/Cartovex.exe" "$BENCH_TOP/gamecfg/Cartovex.ini" "$sample/SDK/"
printf 'Game Configurations File\r\n\032\000\063\063\263\077\000\000\000\000' >"$sample/SDK/GameCfg.wc"

floor=${floor_window:-$(first_window_ms "$EMPTY")}
window=$(first_window_ms "$sample/SDK/Cartovex.exe")
report "Cartovex, start to first window" "$window" "ms (ratio to empty program: $(ratio "$window" "$floor"))"
report "Cartovex, idle CPU over 5 s" "$(idle_cpu_percent "$sample/SDK/Cartovex.exe" 5)" "% of one core"
wine "$BUILD/bench/cartovex_search.exe" </dev/null 2>/dev/null | tr -d '\r'
