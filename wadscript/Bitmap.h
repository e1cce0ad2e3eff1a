#pragma once
// The pixel size of a Windows bitmap file, read from its headers. The grab
// line of the texture script needs nothing else from the picture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wadscript {

struct BitmapSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The size stored in a BMP file's headers (BITMAPFILEHEADER followed by a
// core or info header), or nothing when the bytes are no readable bitmap.
// A negative height marks a top-down bitmap; its size is the magnitude.
std::optional<BitmapSize> ParseBitmapSize(std::string_view bytes);

// Reads the file; throws common::Error naming the file when it is missing,
// unreadable or no bitmap.
BitmapSize ReadBitmapSize(const std::wstring& path);

}  // namespace wadscript
