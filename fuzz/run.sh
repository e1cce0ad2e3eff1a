#!/bin/bash
# Builds the platform-neutral parsers natively with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each target for a bounded time on
# its seed corpus. Exits non-zero when any target crashes or fails to build.
#   FUZZ_SECONDS  seconds per target (default 15)
#   FUZZ_OUT      build and scratch folder (default build/fuzz)
#   FUZZ_TARGETS  the targets to run (default all)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${FUZZ_OUT:-$top/build/fuzz}
seconds=${FUZZ_SECONDS:-15}
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out"

# Some readers share a source file with the code that opens their files; the
# sections of that code are dropped at link time, so a target links only the
# parser it runs (and nothing of Win32).
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Werror -I"$top" -ffunction-sections -fdata-sections -fuse-ld=lld -Wl,--gc-sections)
declare -A sources=(
    [gamecfg]="fuzz/gamecfg_fuzz.cpp formats/wcfile/GameCfgFormat.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [gamecfg_stream]="fuzz/gamecfg_stream_fuzz.cpp formats/wcfile/GameCfgFormat.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [gamecfg_move]="fuzz/gamecfg_move_fuzz.cpp pathreset/PathMove.cpp formats/wcfile/GameCfgFormat.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [ini]="fuzz/ini_fuzz.cpp common/IniText.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [ini_encoding]="fuzz/ini_encoding_fuzz.cpp common/IniContents.cpp common/Utf8.cpp common/IniText.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [utf8]="fuzz/utf8_fuzz.cpp common/Utf8.cpp"
    [bmp]="fuzz/bmp_fuzz.cpp wadscript/Bitmap.cpp"
    [scr]="fuzz/scr_fuzz.cpp bspview/ToolConfigs.cpp common/Cp1251.cpp common/SharedTexts.cpp"
    [tga]="fuzz/tga_fuzz.cpp imaging/Tga.cpp common/Plural.cpp common/SharedTexts.cpp"
    [wad]="fuzz/wad_fuzz.cpp formats/wad/WadFile.cpp formats/wad/WadRead.cpp textures/TexturePictures.cpp"
    [bsp]="fuzz/bsp_fuzz.cpp formats/bsp/BspFile.cpp"
    [spr]="fuzz/spr_fuzz.cpp formats/spr/SprFile.cpp"
    [entities]="fuzz/entities_fuzz.cpp formats/bsp/Entities.cpp"
    [mdl]="fuzz/mdl_fuzz.cpp formats/mdl/MdlFile.cpp"
    [pak]="fuzz/pak_fuzz.cpp formats/pak/PakFile.cpp"
    [gametext]="fuzz/gametext_fuzz.cpp formats/text/GameText.cpp"
    [wadstate]="fuzz/wadstate_fuzz.cpp wadscript/WadState.cpp common/ContentHash.cpp common/TextFields.cpp"
    [pelsant_settings]="fuzz/pelsant_settings_fuzz.cpp wadscript/SettingText.cpp"
    [spritestate]="fuzz/spritestate_fuzz.cpp spriteattr/SpriteState.cpp common/ContentHash.cpp common/TextFields.cpp"
    [gif_canvas]="fuzz/gif_canvas_fuzz.cpp imaging/GifCanvas.cpp"
    [sprite_settings]="fuzz/sprite_settings_fuzz.cpp spriteattr/SpriteSettings.cpp spriteattr/SpriteNames.cpp spriteattr/SpriteBuild.cpp spriteattr/Texts.cpp textures/SpriteRules.cpp imaging/Dither.cpp imaging/Quantize.cpp imaging/NearestColour.cpp imaging/LinearLight.cpp common/PathText.cpp common/SharedTexts.cpp common/Plural.cpp"
    [sprite_pictures]="fuzz/sprite_pictures_fuzz.cpp formats/spr/SprFile.cpp spriteattr/SpriteBuild.cpp spriteattr/SpritePreview.cpp spriteattr/Texts.cpp textures/SpriteRules.cpp imaging/Dither.cpp imaging/Quantize.cpp imaging/NearestColour.cpp imaging/LinearLight.cpp common/SharedTexts.cpp common/Plural.cpp"
)

status=0
for target in ${FUZZ_TARGETS:-gamecfg gamecfg_stream gamecfg_move ini ini_encoding utf8 bmp scr tga wad bsp spr entities mdl pak gametext wadstate pelsant_settings spritestate sprite_pictures gif_canvas sprite_settings}; do
    exe="$out/${target}_fuzz"
    files=()
    for f in ${sources[$target]}; do files+=("$top/$f"); done
    echo "== $target: building"
    "$cxx" "${flags[@]}" "${files[@]}" -o "$exe"
    # New inputs go to the scratch corpus; the committed seeds stay as they are.
    scratch="$out/corpus-$target"
    mkdir -p "$scratch"
    echo "== $target: fuzzing for ${seconds}s"
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$out/$target-" "$scratch" "$top/fuzz/corpus/$target" 2>"$out/$target.log"; then
        tail -n 40 "$out/$target.log"
        echo "== $target: FAILED (crash input in $out/$target-*)"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$out/$target.log" || true
        echo "== $target: no crash"
    fi
done
exit $status
