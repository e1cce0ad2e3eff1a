#!/bin/sh
# Installs what building, testing and running the suite under Wine need on a
# Debian machine (run as root).
set -e
export DEBIAN_FRONTEND=noninteractive
need=""
for p in cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb imagemagick ccache \
         clang libclang-rt-14-dev procps; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $need
fi
