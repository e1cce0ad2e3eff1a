#!/bin/sh
# Runs clang-tidy (.clang-tidy) over every C++ source with the MinGW target's
# headers, using the compile commands of the cross build. Exit 1 on a finding.
# Usage: sh tools/tidy.sh [build folder]   (default build/mingw, configured)
set -e
cd "$(dirname "$0")/.."
build="${1:-build/mingw}"
[ -f "$build/compile_commands.json" ] || cmake --preset mingw >/dev/null
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
set -- --quiet -p "$build" \
    --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++ \
    "--extra-arg=-isystem$gcc_dir/include/c++" \
    "--extra-arg=-isystem$gcc_dir/include/c++/x86_64-w64-mingw32" \
    "--extra-arg=-isystem$gcc_dir/include/c++/backward"
# Only our sources (not GoogleTest's), as the build compiles them; the
# colour quality bench (with the host's libpng) and the sprite round trip are
# built natively by their scripts.
files=$(git ls-files '*.cpp' | grep -v -e '^fuzz/' -e '^bench/pelsant_quality.cpp' -e '^bench/sprite_roundtrip.cpp')
jobs=$(nproc)
echo "$files" | xargs -P "$jobs" -n 4 clang-tidy "$@" >"$build/tidy.log" 2>&1 || status=1
grep -E "warning:|error:" "$build/tidy.log" | sort -u || true
if [ -n "$status" ]; then
    echo "clang-tidy: findings above (full output: $build/tidy.log)"
    exit 1
fi
echo "clang-tidy: no findings in $(echo "$files" | wc -l) files"
