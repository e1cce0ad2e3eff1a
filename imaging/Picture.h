#pragma once
// A picture as the texture converter takes it: true colour with alpha, rows
// from the top, whatever file it came from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/LanguageIndex.h"

namespace imaging {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // width * height, row after row from the top
    bool hasAlpha = false;     // the file could hold alpha and some pixel is not opaque
};

// The most pixels a picture may have: 8192 x 8192, far above any texture,
// so a damaged size field cannot ask for gigabytes.
inline constexpr long long kMaxPicturePixels = 8192LL * 8192;

// What is wrong with a picture file; PictureTexts.h words it in each language.
enum class PictureFault {
    Missing,      // no such file
    Empty,        // a file of 0 bytes
    UnknownKind,  // detail: the extension
    CutShort,     // the bytes end before the pixels do
    Damaged,      // a header field or pixel that no sound picture has
    TgaType,      // detail: the TGA image type
    Depth,        // detail: bits per pixel (or per colour map entry)
    NoPixels,     // width or height 0
    TooLarge,     // details: width, height
    Undecodable,  // detail: the system decoder's code, in hex
};

// The file extensions that LoadPicture reads, in small letters, with the dot.
bool IsPictureExtension(std::wstring_view extension);

// The bytes of a picture file, read once for all that is done with them.
// Throws common::Error naming the file, in the given language, when it is
// missing or cannot be read.
std::string ReadPictureFile(const std::wstring& path, common::LanguageIndex language = common::kEnglish);

// Reads a PNG, JPEG, GIF (first frame) or BMP file through the system's
// imaging component and a TGA file through DecodeTga; the extension says
// which. Throws common::Error naming the file and what is wrong with it, in
// the given language, when it is missing, damaged or of a kind not read.
Picture LoadPicture(const std::wstring& path, common::LanguageIndex language = common::kEnglish);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size that the picture's header gives, without decoding its pixels, so
// that a limit is checked before any memory is spent on them. Throws as
// DecodePicture does when the header cannot be read.
PictureSize MeasurePicture(std::string_view bytes, const std::wstring& path,
                           common::LanguageIndex language = common::kEnglish);

// The same over bytes already read from path (path names the file in the
// message and its extension picks the decoder).
Picture DecodePicture(std::string_view bytes, const std::wstring& path,
                      common::LanguageIndex language = common::kEnglish);

}  // namespace imaging
