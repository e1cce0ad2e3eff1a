#pragma once
// Pictures written as PNG through the system's imaging component: true
// colour with alpha, or 8-bit with its palette, so that indices written out
// come back exactly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Picture.h"

namespace imaging {

// An 8-bit picture: one palette index per pixel, rows from the top; each
// palette entry has its own alpha.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::array<Rgba, 256> palette{};
};

// The PNG file's bytes. Throws common::Error when the pixels do not fill the
// picture or the component refuses (the message holds its code).
std::string EncodePng(const Picture& picture);
std::string EncodePng(const IndexedPicture& picture);

// The picture an indexed one shows: each index through its palette entry.
Picture Expanded(const IndexedPicture& picture);

// The indices and palette of a picture file that stores 8-bit indices (a
// PNG, BMP or GIF with a palette of up to 256 colours; the entries it lacks
// are opaque black); nothing for any other picture or bytes the system
// cannot decode.
std::optional<IndexedPicture> DecodeIndexed(std::string_view bytes);

}  // namespace imaging
