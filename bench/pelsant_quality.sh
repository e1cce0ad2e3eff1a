#!/bin/bash
# Pelsant's 256-colour conversion against pngquant --speed 3 256 on the
# same pictures: made ones (gradients, noise, plasma as a stand-in for
# photos, pictures with see-through parts) and the true-colour textures of
# Debian's neverball-data, all brought to sides of multiples of 16 for both.
# Prints each picture's PSNR, the mean and worst PSNR of each side and the
# time each takes for the whole set (reading included; ours also makes the
# three mip levels). Needs: apt-get install pngquant neverball-data imagemagick libpng-dev
# Runs natively (the converter has no Windows parts). RUNS timed runs, median.
#   DITHER=<0..1>  our dithering strength (default: the converter's default)
set -e
source "$(dirname "$0")/lib.sh"
TEXTURES=${TEXTURES:-/usr/share/games/neverball/textures}
RUNS=${RUNS:-3}
for tool in pngquant convert identify g++ bc /usr/bin/time; do
    command -v $tool >/dev/null || { echo "pelsant_quality: $tool is missing" >&2; exit 1; }
done
[ -d "$TEXTURES" ] || { echo "pelsant_quality: no $TEXTURES (apt-get install neverball-data)" >&2; exit 1; }

# WORK=<folder> keeps the pictures and the program there for another run.
if [ -n "$WORK" ]; then
    work=$WORK
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
pictures=$work/pictures

# ---- the program: the converter's own sources, built as the suite builds them (-O3) ----
# (the 8-bit pictures' reading needs Windows and is left out by the linker).
g++ -std=c++20 -O3 -DNDEBUG -pthread -ffunction-sections -Wl,--gc-sections -I"$BENCH_TOP" -o "$work/pelsant_quality" \
    "$BENCH_TOP/bench/pelsant_quality.cpp" "$BENCH_TOP"/textures/Convert.cpp "$BENCH_TOP"/common/{PathText,WorkPool}.cpp \
    "$BENCH_TOP"/imaging/{Dither,LinearLight,NearestColour,Quantize,Resize}.cpp -lpng

# ---- the pictures ----
if [ ! -d "$pictures" ]; then
    mkdir -p "$pictures"
    made() { convert "${@:3}" "$2:$pictures/made-$1.png"; }  # <name> <PNG24|PNG32> <convert arguments>
    made gradient-linear PNG24 -size 256x256 gradient:navy-orange
    made gradient-radial PNG24 -size 256x256 radial-gradient:white-darkgreen \( -size 256x256 gradient:red-blue -rotate 90 \) \
        -compose multiply -composite
    made noise PNG24 -seed 1 -size 128x128 'xc:rgb(128,120,110)' -attenuate 2 +noise Gaussian
    made plasma-256 PNG24 -seed 2 -size 256x256 plasma:tan-sienna -blur 0x0.7
    made plasma-512 PNG24 -seed 3 -size 512x512 plasma:fractal
    made plasma-noise PNG24 -seed 4 -size 256x256 plasma:grey-olive -attenuate 0.3 +noise Gaussian
    made alpha-disc PNG32 -seed 5 -size 256x256 plasma:fractal \( -size 256x256 xc:black -fill white \
        -draw 'circle 128,128 128,16' \) -alpha off -compose copy-opacity -composite
    made alpha-grate PNG32 -seed 6 -size 128x128 plasma:steelblue-gold \( -size 128x128 pattern:verticalbricks -negate \) \
        -alpha off -compose copy-opacity -composite
    # The textures: true colour only (greys and palettes prove nothing here).
    for source in "$TEXTURES"/*.jpg "$TEXTURES"/*.png "$TEXTURES"/*/*.jpg "$TEXTURES"/*/*.png; do
        [ -f "$source" ] || continue
        read -r type width height < <(identify -format '%[type] %w %h\n' "$source" 2>/dev/null | head -1) || continue
        case "$type" in TrueColor | TrueColorAlpha) ;; *) continue ;; esac
        w=$((width / 16 * 16)) h=$((height / 16 * 16))
        [ $w -ge 16 ] && [ $h -ge 16 ] || continue
        name=$(basename "${source%.*}")
        depth=PNG24
        [ "$type" = TrueColorAlpha ] && depth=PNG32
        out="$pictures/tex-$name.png"
        [ -e "$out" ] && out="$pictures/tex-$name-$(basename "$(dirname "$source")").png"
        convert "$source" -crop "${w}x${h}+0+0" +repage "$depth:$out"
    done
fi

# ---- timed runs: the anchor, then ours, RUNS times each ----
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
dither=()
[ -n "$DITHER" ] && dither=(--dither "$DITHER")
anchorTimes=() anchorCpu=() ourTimes=() ourCpu=()
for run in $(seq "$RUNS"); do
    /usr/bin/time -f '%e %U %S' -o "$work/time.txt" pngquant --speed 3 256 --force --ext -pq.out "$pictures"/*.png
    read -r wall user system <"$work/time.txt"
    anchorTimes+=("$wall") anchorCpu+=("$(echo "$user + $system" | bc)")
    "$work/pelsant_quality" "${dither[@]}" -pq.out "$pictures"/*.png >"$work/result.txt"
    read -r _ wall cpu < <(grep '^TIME' "$work/result.txt")
    ourTimes+=("$wall") ourCpu+=("$cpu")
done
anchorTime=$(printf '%s\n' "${anchorTimes[@]}" | median)
ourTime=$(printf '%s\n' "${ourTimes[@]}" | median)
anchorCpu=$(printf '%s\n' "${anchorCpu[@]}" | median)
ourCpu=$(printf '%s\n' "${ourCpu[@]}" | median)

echo "picture | size | kind | PSNR ours | PSNR pngquant"
grep -v '^TIME' "$work/result.txt" | tr '\t' '|'
grep -v '^TIME' "$work/result.txt" >"$work/psnr.txt"
read -r count so sa wo wop wa wap < <(psnr_means "$work/psnr.txt" 4 5)
behind=$(awk -F'\t' 'function capped(v) { return (v == "inf" || v + 0 > 100) ? 100 : v + 0 }
    { d = capped($5) - capped($4); if (d > most) most = d } END { printf "%.2f", most + 0 }' "$work/psnr.txt")
awk -v n="$count" -v behind="$behind" -v so="$so" -v sa="$sa" -v wo="$wo" -v wop="$wop" -v wa="$wa" -v wap="$wap" -v ot="$ourTime" \
    -v at="$anchorTime" -v oc="$ourCpu" -v ac="$anchorCpu" 'BEGIN {
    printf "\n%d pictures\n", n
    printf "mean PSNR:   ours %.2f dB, pngquant %.2f dB\n", so, sa
    printf "worst PSNR:  ours %.2f dB (%s), pngquant %.2f dB (%s)\n", wo, wop, wa, wap
    printf "time:        ours %.2f s, pngquant %.2f s (wall, median of runs)\n", ot, at
    printf "processor:   ours %.2f s, pngquant %.2f s (user + system, median of runs)\n", oc, ac
    printf "= Pelsant 256 colours, mean PSNR short of pngquant'"'"'s: %.2f dB (goal <= 0 dB)\n", sa - so
    printf "= Pelsant 256 colours, worst PSNR short of pngquant'"'"'s worst: %.2f dB (goal <= 1 dB)\n", wa - wo
    printf "= Pelsant 256 colours, most any one picture is behind pngquant'"'"'s: %.2f dB (goal <= 0.3 dB)\n", behind
    printf "= Pelsant 256 colours, time for the set against pngquant: %.2fx (goal <= 1.00x)\n", ot / at
}'
