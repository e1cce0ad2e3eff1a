#pragma once
// TGA, the one picture file no codec of Windows reads: decoded and written
// here. Builds without Windows, for the fuzzer.
#include <string>
#include <string_view>

#include "common/LanguageIndex.h"
#include "imaging/Picture.h"

namespace imaging {

// Colour-mapped, true-colour and grey, plain or run-length coded, 8 to 32
// bits, either origin. Throws common::Error saying what is wrong in the
// given language (no file name: the caller adds it).
Picture DecodeTga(std::string_view bytes, common::LanguageIndex language = common::kEnglish);

// Width and height from the header alone; throws as DecodeTga does when the
// header is cut short or gives no pixels.
PictureSize MeasureTga(std::string_view bytes, common::LanguageIndex language = common::kEnglish);

// Uncompressed true colour, 32 bits with 8 of alpha, rows from the top.
std::string EncodeTga(const Picture& picture);

}  // namespace imaging
