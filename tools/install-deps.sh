#!/bin/sh
# Installs what building, testing and running the suite under Wine need on a
# Debian machine (as root, or through sudo when run by another user).
set -e
export DEBIAN_FRONTEND=noninteractive
as_root=""
[ "$(id -u)" = 0 ] || as_root="sudo"
need=""
for p in cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb imagemagick ccache \
         clang lld libclang-rt-14-dev procps fonts-wine nsis unzip clang-format clang-tidy git xdotool locales \
         libxxhash-dev libz-mingw-w64-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    $as_root apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
fi
