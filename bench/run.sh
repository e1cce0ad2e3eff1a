#!/bin/bash
# Runs every benchmark of the suite under Wine and prints the figures.
# Build first (tools/test.sh or cmake --build --preset mingw).
set -e
source "$(dirname "$0")/lib.sh"
bench_setup
trap bench_teardown EXIT

echo "== floor: empty window program"
floor_window=$(first_window_ms "$EMPTY")
floor_exit=$(exit_ms "$EMPTY" /exit)
report "empty program, start to first window" "$floor_window" ms
report "empty program, start to exit (/exit)" "$floor_exit" ms
export floor_window floor_exit

echo "== starter (Velmar)"
sample=$(mktemp -d)
cp "$BUILD/starter/Velmar.exe" "$sample/"
mkdir -p "$sample/SDK"
cp "$BUILD/tests/bin/probe.exe" "$sample/SDK/Bramnet.exe"
velmar=$(exit_ms "$sample/Velmar.exe")
report "Velmar, start to exit" "$velmar" "ms (ratio to empty program's exit: $(ratio "$velmar" "$floor_exit"))"
rm -rf "$sample"

echo "== INI access (10,000 lines)"
wine "$BUILD/bench/ini_bench.exe" </dev/null 2>/dev/null | tr -d '\r'

for script in "$(dirname "$0")"/*.sh; do
    case "$(basename "$script")" in lib.sh|run.sh) continue ;; esac
    echo "== $(basename "$script" .sh)"
    bash "$script" || echo "(failed: $script)"
done
