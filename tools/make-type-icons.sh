#!/bin/sh
# Draws the icons that the registrar's file type registrations name (a sheet
# of paper with a folded corner and a coloured band with the type) with
# ImageMagick. The .ico files are kept in the repository; run this again only
# to change the design.
set -e
cd "$(dirname "$0")/.."
sheet() { # <output.ico> <type> <band colour>
    convert -size 64x64 xc:none \
        -fill '#F4F1E8' -stroke '#1E2633' -strokewidth 3 -draw 'polygon 10,3 42,3 56,17 56,61 10,61' \
        -fill '#C9C3B0' -draw 'polygon 42,3 42,17 56,17' \
        -fill "$3" -stroke '#1E2633' -strokewidth 2 -draw 'rectangle 4,30 60,52' \
        -fill '#FFFFCC' -stroke none -font DejaVu-Sans-Bold -pointsize 17 -gravity center -annotate +0+9 "$2" \
        -define icon:auto-resize=48,32,16 "$1"
}
sheet assoc/BSPICON.ico BSP '#6B4A2E'
sheet assoc/MDLICON.ico MDL '#2E6B4F'
sheet assoc/PAKICON.ico PAK '#4A2E6B'
sheet assoc/SPRICON.ico SPR '#6B2E3C'
sheet assoc/WADICON.ico WAD '#2E5A6B'
