#!/bin/sh
# Builds every program and test with the MinGW-w64 cross compiler and runs
# all tests under Wine (no display needed).
set -e
cd "$(dirname "$0")/.."
cmake --preset mingw
cmake --build --preset mingw
ctest --preset mingw
