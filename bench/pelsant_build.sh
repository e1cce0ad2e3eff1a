#!/bin/bash
# Pelsant.exe /build of a folder of textures from nothing, Wine's start
# included, against pngquant --speed 3 256 run once per picture over the
# same pictures (as a user would for each texture), in pairs, the two
# alternating. The pictures are those of bench/pelsant_quality.sh that a WAD
# takes (sides at most 512), under short names a texture may have. Prints
# each pair and the median ratio of wall times, and the processor times.
#   WORK=<folder>     where pelsant_quality.sh keeps its pictures (required)
#   PAIRS=<n>         pairs (default 5)
#   PELSANT=<exe>     another Pelsant.exe to measure (default: this build's)
set -e
source "$(dirname "$0")/lib.sh"
PAIRS=${PAIRS:-5}
PELSANT=${PELSANT:-$BUILD/wadscript/Pelsant.exe}
[ -d "$WORK/pictures" ] || { echo "pelsant_build: run WORK=<folder> bash bench/pelsant_quality.sh first" >&2; exit 1; }
bench_setup
scratch=$(mktemp -d)
trap 'bench_teardown; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/ours" "$scratch/anchor"
n=0
for picture in "$WORK"/pictures/*.png; do
    read -r width height < <(identify -format '%w %h\n' "$picture" | head -1)
    [ "$width" -le 512 ] && [ "$height" -le 512 ] || continue
    n=$((n + 1))
    name=$(printf 't%03d.png' $n)
    cp "$picture" "$scratch/ours/$name"
    cp "$picture" "$scratch/anchor/$name"
done
echo "$n pictures of at most 512 x 512"
wad=$(winpath "$scratch/set.wad")
wine "$PELSANT" /build "$(winpath "$scratch/ours")" "$wad" </dev/null >/dev/null 2>&1 || true  # warm-up
ratios=() ourCpu=() anchorCpu=() ourWall=() anchorWall=()
for pair in $(seq "$PAIRS"); do
    rm -f "$scratch/set.wad" "$scratch/set.wad.pelsant"
    /usr/bin/time -f '%e %U %S' -o "$scratch/time.txt" wine "$PELSANT" /build "$(winpath "$scratch/ours")" "$wad" \
        </dev/null >"$scratch/out.txt" 2>/dev/null || { echo "pelsant_build: /build failed:" >&2; tr -d '\r' <"$scratch/out.txt" >&2; exit 1; }
    read -r ow ou os <"$scratch/time.txt"
    /usr/bin/time -f '%e %U %S' -o "$scratch/time.txt" bash -c \
        'for f in "$1"/*.png; do pngquant --speed 3 256 --force --ext -pq.out "$f"; done' _ "$scratch/anchor"
    read -r aw au as <"$scratch/time.txt"
    ratios+=("$(ratio "$ow" "$aw")") ourWall+=("$ow") anchorWall+=("$aw")
    ourCpu+=("$(echo "$ou + $os" | bc)") anchorCpu+=("$(echo "$au + $as" | bc)")
    echo "pair $pair: /build $ow s (processor $(echo "$ou + $os" | bc) s), pngquant per file $aw s (processor $(echo "$au + $as" | bc) s)"
done
mid() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median wall: /build $(mid "${ourWall[@]}") s, pngquant $(mid "${anchorWall[@]}") s; median processor (the Wine" \
    "server's own time not counted): /build $(mid "${ourCpu[@]}") s, pngquant $(mid "${anchorCpu[@]}") s"
echo "= Pelsant /build of $n textures against pngquant per file: $(mid "${ratios[@]}")x (goal <= 0.50x)"
