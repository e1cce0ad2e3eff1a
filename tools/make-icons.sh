#!/bin/sh
# Draws the programs' icons (a rounded tile in the hub's panel colours with
# the program's letter) with ImageMagick. The .ico files are kept in the
# repository; run this again only to change the design.
set -e
cd "$(dirname "$0")/.."
tile() { # <output.ico> <letter> <tile colour> <letter colour>
    convert -size 64x64 xc:none \
        -fill "$3" -stroke '#1E2633' -strokewidth 3 -draw 'roundrectangle 3,3,60,60,12,12' \
        -fill "$4" -stroke none -font DejaVu-Sans-Bold -pointsize 40 -gravity center -annotate +0+1 "$2" \
        -define icon:auto-resize=48,32,16 "$1"
}
tile starter/Velmar.ico V '#424E62' '#FFFFCC'
tile hub/Bramnet.ico M '#49566D' '#FFFF55'
tile gamecfg/Cartovex.ico C '#2E6B4F' '#FFFFCC'
tile bspview/Strathen.ico S '#6B4A2E' '#FFFFCC'
tile assoc/Sumbrel.ico A '#4A2E6B' '#FFFFCC'
tile wadscript/Pelsant.ico W '#2E5A6B' '#FFFFCC'
tile resgen/Dorvik.ico R '#6B2E3C' '#FFFFCC'
tile spriteattr/Kestov.ico K '#5A6B2E' '#FFFFCC'
tile pathreset/Yarlen.ico Y '#3C3C3C' '#FFFFCC'
