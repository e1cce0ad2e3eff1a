#!/bin/bash
# Kestov's sprites from pictures against pngquant --speed 3 256 on the same
# frames: 40 true-colour pictures (8 made with ImageMagick, 32 textures of
# Debian's neverball-data, each cut to at most 256 x 256 and made opaque over
# black, as a normal sprite shows them), each made a single-frame sprite by
# Kestov.exe /build under Wine and an 8-bit PNG by pngquant. Prints each
# frame's PSNR over RGB (ImageMagick's compare, the sprite's pictures taken
# back by Kestov.exe /extract), the means and worst, the time for the folder
# from nothing (RUNS timed runs, median; Kestov's includes its start under
# Wine), a rebuild after one picture changed and after none, and the sprite
# codec's round trip over every sprite made (those and four sprites of a
# sequence, as single frames and as a group, in each texture format).
# Needs: apt-get install pngquant neverball-data imagemagick bc; a build.
set -e
source "$(dirname "$0")/lib.sh"
TEXTURES=${TEXTURES:-/usr/share/games/neverball/textures}
RUNS=${RUNS:-3}
for tool in pngquant convert identify compare g++ bc; do
    command -v $tool >/dev/null || { echo "kestov_sprites: $tool is missing" >&2; exit 1; }
done
[ -d "$TEXTURES" ] || { echo "kestov_sprites: no $TEXTURES (apt-get install neverball-data)" >&2; exit 1; }
KESTOV="$BUILD/spriteattr/Kestov.exe"
[ -f "$KESTOV" ] || { echo "kestov_sprites: no $KESTOV (build first)" >&2; exit 1; }

bench_setup
work=$(mktemp -d)
trap 'bench_teardown; rm -rf "$work"' EXIT
pictures=$work/pictures anchor=$work/anchor
mkdir -p "$pictures" "$anchor"

# ---- the frames: named so that no two make a sequence (no number at the end) ----
n=0
add() { # <source> [convert arguments before the output]
    n=$((n + 1))
    convert "$1" "${@:2}" -crop '256x256+0+0' +repage -background black -flatten -alpha off \
        "PNG24:$pictures/$(printf 'f%02d' $n)-$(basename "${1%.*}" | tr -c 'a-zA-Z0-9\n' '-')x.png"
}
made=$work/made
mkdir -p "$made"
convert -size 256x256 gradient:navy-orange "$made/gradient-linear.png"
convert -size 256x256 radial-gradient:white-darkgreen "$made/gradient-radial.png"
convert -seed 1 -size 128x128 'xc:rgb(128,120,110)' -attenuate 2 +noise Gaussian "$made/noise.png"
convert -seed 2 -size 256x256 plasma:tan-sienna -blur 0x0.7 "$made/plasma-a.png"
convert -seed 3 -size 256x256 plasma:fractal "$made/plasma-b.png"
convert -seed 4 -size 256x256 plasma:grey-olive -attenuate 0.3 +noise Gaussian "$made/plasma-noise.png"
# A glow and a flame-like blob on black, as sprites often are.
convert -size 128x128 radial-gradient:white-black "$made/glow.png"
convert -seed 5 -size 128x128 plasma:red-yellow \( -size 128x128 radial-gradient:white-black \) \
    -compose multiply -composite "$made/flame.png"
for f in "$made"/*.png; do add "$f"; done
for source in "$TEXTURES"/*.jpg "$TEXTURES"/*.png "$TEXTURES"/*/*.jpg "$TEXTURES"/*/*.png; do
    [ $n -lt 40 ] || break
    [ -f "$source" ] || continue
    type=$(identify -format '%[type]\n' "$source" 2>/dev/null | head -1)
    case "$type" in TrueColor | TrueColorAlpha) add "$source" ;; esac
done
[ $n -eq 40 ] || { echo "kestov_sprites: only $n pictures" >&2; exit 1; }
cp "$pictures"/*.png "$anchor/"  # pngquant writes beside its pictures

# ---- time from nothing: pngquant, then Kestov, RUNS times each ----
now_ms() { echo $(($(date +%s%N) / 1000000)); }
kestov() { wine "$KESTOV" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
anchorTimes=() ourTimes=()
sprites=$work/sprites
for run in $(seq "$RUNS"); do
    rm -f "$anchor"/*-pq.png
    start=$(now_ms)
    pngquant --speed 3 256 --force --ext -pq.png "$anchor"/*.png
    anchorTimes+=($(($(now_ms) - start)))
    rm -rf "$sprites"
    start=$(now_ms)
    kestov /build "$(winpath "$pictures")" "$(winpath "$sprites")" >"$work/build.txt"
    ourTimes+=($(($(now_ms) - start)))
done
cat "$work/build.txt"
anchorTime=$(printf '%s\n' "${anchorTimes[@]}" | median)
ourTime=$(printf '%s\n' "${ourTimes[@]}" | median)

# ---- quality: the sprites' pictures taken back, against the frames ----
kestov /extract "$(winpath "$sprites")" "$(winpath "$work/back")" >/dev/null
psnr() { compare -metric PSNR -channel RGB "$1" "$2" null: 2>&1 | awk '{ print $1 }'; }
echo "frame | PSNR Kestov | PSNR pngquant"
for frame in "$pictures"/*.png; do
    name=$(basename "${frame%.png}")
    printf '%s\t%s\t%s\n' "$name" "$(psnr "$frame" "$work/back/$name.png")" "$(psnr "$frame" "$anchor/$name-pq.png")"
done >"$work/psnr.txt"
tr '\t' '|' <"$work/psnr.txt"

# ---- one picture changed, then none: the rebuild through the command ----
changedTimes=() sameTimes=()
first=$(ls "$pictures"/*.png | head -1)
cp "$first" "$work/original.png"
for run in $(seq "$RUNS"); do
    convert "$work/original.png" -fill "rgb($((run * 40)),0,0)" -draw "point $run,$run" "PNG24:$first"
    start=$(now_ms)
    kestov /build "$(winpath "$pictures")" "$(winpath "$sprites")" >"$work/changed.txt"
    changedTimes+=($(($(now_ms) - start)))
    start=$(now_ms)
    kestov /build "$(winpath "$pictures")" "$(winpath "$sprites")" >"$work/same.txt"
    sameTimes+=($(($(now_ms) - start)))
done
echo "one changed: $(cat "$work/changed.txt"); none changed: $(cat "$work/same.txt")"
# The floor of a rebuild through the command: Kestov.exe started under Wine
# and refusing its arguments at once.
floorTimes=()
for run in $(seq "$RUNS"); do
    start=$(now_ms)
    kestov /build >/dev/null || true
    floorTimes+=($(($(now_ms) - start)))
done
floorTime=$(printf '%s\n' "${floorTimes[@]}" | median)
changedTime=$(printf '%s\n' "${changedTimes[@]}" | median)
sameTime=$(printf '%s\n' "${sameTimes[@]}" | median)

# ---- the codec's round trip: these sprites and a sequence in every format ----
sequence=$work/sequence
mkdir -p "$sequence"
for i in 1 2 3 4; do
    convert -seed $i -size 64x48 plasma:fractal \( -size 64x48 radial-gradient:white-black \) -alpha off \
        -compose copy-opacity -composite "PNG32:$sequence/puff$i.png"
done
for format in normal additive index-alpha alpha-test; do
    for group in no yes; do
        printf '[*]\r\nformat=%s\r\ngroup=%s\r\ntype=oriented\r\n' $format $group >"$sequence/sprites.ini"
        kestov /build "$(winpath "$sequence")" "$(winpath "$work/sequences")" >/dev/null
        cp "$work/sequences/puff.spr" "$work/sequences/puff-$format-$group.spr"
    done
done
rm "$work/sequences/puff.spr"
g++ -std=c++20 -O2 -I"$BENCH_TOP" -o "$work/sprite_roundtrip" "$BENCH_TOP/bench/sprite_roundtrip.cpp" \
    "$BENCH_TOP/formats/spr/SprFile.cpp"
"$work/sprite_roundtrip" "$sprites"/*.spr "$work/sequences"/*.spr >"$work/roundtrip.txt"
grep -v '^=' "$work/roundtrip.txt" || true
read -r _ _ same all < <(grep '^= SPRITES' "$work/roundtrip.txt")

read -r count so sa wo wop wa wap < <(psnr_means "$work/psnr.txt" 2 3)
awk -v n="$count" -v so="$so" -v sa="$sa" -v wo="$wo" -v wop="$wop" -v wa="$wa" -v wap="$wap" -v ot="$ourTime" \
    -v at="$anchorTime" -v ct="$changedTime" -v st="$sameTime" -v ft="$floorTime" -v same="$same" -v all="$all" 'BEGIN {
    printf "\n%d frames\n", n
    printf "mean PSNR:   Kestov %.2f dB, pngquant %.2f dB\n", so, sa
    printf "worst PSNR:  Kestov %.2f dB (%s), pngquant %.2f dB (%s)\n", wo, wop, wa, wap
    printf "from nothing: Kestov %d ms, pngquant %d ms (wall, median of runs)\n", ot, at
    printf "rebuild: one picture changed %d ms, none changed %d ms, Kestov.exe started and refusing %d ms (median of runs)\n", ct, st, ft
    printf "= Kestov sprites, mean PSNR short of pngquant'"'"'s: %.2f dB (goal <= 0 dB)\n", sa - so
    printf "= Kestov sprites, worst PSNR short of pngquant'"'"'s worst: %.2f dB (goal <= 1 dB)\n", wa - wo
    printf "= Kestov sprites, 40 from nothing against pngquant: %.2fx (goal <= 1.00x)\n", ot / at
    printf "= Kestov sprites, rebuild after one picture changed (Kestov.exe /build): %d ms (goal <= 500 ms)\n", ct
    printf "= Kestov sprites, read and written back the same: %d of %d (goal: all)\n", same, all
}'
