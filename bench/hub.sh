#!/bin/bash
# Bramnet (the hub): start to its first visible window against the empty
# window program, and the CPU it takes over 10 idle seconds (the clock
# ticks once a second).
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap 'bench_teardown; rm -rf "$sample"' EXIT

sample=$(mktemp -d)
cp "$BUILD/hub/Bramnet.exe" "$sample/"
printf '[General]\r\nLanguage=1\r\n[User]\r\nNickname=Bench\r\n' >"$sample/SDKConfig.ini"

floor=${floor_window:-$(first_window_ms "$EMPTY")}
window=$(first_window_ms "$sample/Bramnet.exe")
report "Bramnet, start to first window" "$window" "ms (ratio to empty program: $(ratio "$window" "$floor"))"
report "Bramnet, idle CPU over 10 s" "$(idle_cpu_percent "$sample/Bramnet.exe" 10)" "% of one core"
