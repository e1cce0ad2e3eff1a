#pragma once
// The texture script "cached.ls" of the WAD compiler qlumpy, built from the
// list of bitmaps. Plain data in, Windows-1251 bytes out: no window needed.
#include <cstdint>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "common/LanguageIndex.h"
#include "formats/wad/WadFile.h"

namespace wadscript {

// One texture: the area of a bitmap that becomes it, under its name.
struct Lumpy {
    std::wstring SourcePath;   // as the open dialog gave it
    std::wstring TextureName;  // as the user typed it
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    BitmapFormat Format;  // how the bitmap stores its pixels, for the checks
};

// The list line of an entry: file name, a blank, texture name.
std::wstring ListLine(const Lumpy& entry);

// Throws common::Error, in the given language, when a typed texture name
// could break its script line apart (line breaks and other control
// characters).
void CheckTextureName(const std::wstring& name, common::LanguageIndex language = common::kEnglish);

// The whole script: the $DEST line, then a $loadbmp and a grab line per
// entry, every line ended by CR LF, in Windows-1251. Throws common::Error
// in the given language naming the text that Windows-1251 cannot hold,
// since the compiler would then be handed a different path or name than
// the one chosen.
std::string BuildTextureScript(const std::wstring& wadPath, const std::vector<Lumpy>& entries,
                               wad::LumpType kind = wad::LumpType::Qpic,
                               common::LanguageIndex language = common::kEnglish);

}  // namespace wadscript
