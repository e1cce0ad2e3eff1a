/*
 * Prepares pixels for display and pictures for resizing. Both ShownPixels overloads give one
 * packed value per source pixel in the same order: one blends alpha over a checkerboard, the other
 * looks palette indices up. For a resize, FittedSize gives the target sides, and WriteResizedCopy
 * takes the picture once it has its new size, since its path is built from that size.
 */
#include "Preview.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "common/FileIO.h"
#include "common/PathText.h"
#include "WadBuild.h"
#include "imaging/Tga.h"

namespace wadscript {
using namespace imaging;
using namespace textures;
namespace {

std::uint32_t Pack(unsigned r, unsigned g, unsigned b) { return r << 16 | g << 8 | b; }

// FNV-1a over the path with A to Z lowered, as Windows compares paths.
std::uint32_t PathHash(const std::wstring& path) {
    std::uint32_t hash = 2166136261u;
    for (wchar_t c : path) {
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. Each wide character
        // goes in whole, not byte by byte.
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    }
    return hash;
}

}  // namespace

std::vector<std::uint32_t> ShownPixels(const Picture& picture) {
    std::vector<std::uint32_t> shown(picture.pixels.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Rgba& p = picture.pixels[i];
        const size_t x = i % static_cast<size_t>(picture.width);
        const size_t y = i / static_cast<size_t>(picture.width);
        // Squares are 8 pixels wide: x 8, y 0 gives 1, odd, so 0xC0; x 8, y 8 gives 2, even, so
        // 0x80.
        const unsigned back = ((x / 8 + y / 8) % 2) != 0 ? 0xC0 : 0x80;
        // The 127 rounds to nearest: 255 at alpha 128 over 0x80 is (32640 + 16256 + 127) / 255 =
        // 192, where truncation alone would give 191.
        auto over = [&](unsigned c) { return (c * p.a + back * (255u - p.a) + 127u) / 255u; };
        shown[i] = Pack(over(p.r), over(p.g), over(p.b));
    }
    return shown;
}

std::vector<std::uint32_t> ShownPixels(const Texture8& texture) {
    if (texture.levels.empty())
        return {};
    const std::vector<std::uint8_t>& level = texture.levels[0];
    std::vector<std::uint32_t> shown(level.size());
    for (size_t i = 0; i < level.size(); ++i) {
        const Rgb& c = texture.palette[level[i]];
        shown[i] = Pack(c.r, c.g, c.b);
    }
    return shown;
}

// Sizes below 24, zero and negatives included, give 16. From there 39 gives 47 / 16 * 16 = 32 and
// 40 gives 48.
int NearestMultipleOf16(int size) { return size < 24 ? 16 : (size + 8) / 16 * 16; }

PictureSize FittedSize(int width, int height, wad::LumpType type) {
    const int longest = std::max(width, height);
    PictureSize size{width, height};
    if (longest > kMaxTextureSide) {
        // One scale serves both sides; the lower bound of 1 keeps a very thin picture from
        // rounding to no pixels.
        const double scale = static_cast<double>(kMaxTextureSide) / longest;
        size = {std::max(1, static_cast<int>(std::lround(width * scale))),
                std::max(1, static_cast<int>(std::lround(height * scale)))};
    }
    if (type == wad::LumpType::Miptex)
        size = {NearestMultipleOf16(size.width), NearestMultipleOf16(size.height)};
    return size;
}

std::wstring ResizedCopyPath(const Picture& picture, const std::wstring& originalPath, const std::wstring& folder) {
    wchar_t suffix[48];
    // The longest suffix is 37 characters, with two numbers of up to 11 each, so the buffer also
    // has room for the terminator.
    std::swprintf(suffix, 48, L"-%08x %dx%d.tga", PathHash(originalPath), picture.width, picture.height);
    // Nothing is put between folder and name, so folder must end in a separator.
    return folder + common::StemPart(originalPath) + suffix;
}

std::wstring WriteResizedCopy(const Picture& picture, const std::wstring& originalPath, const std::wstring& folder) {
    CreateDirectoryW(folder.c_str(), nullptr);  // an existing folder is fine; a failure shows at the write
    std::wstring path = ResizedCopyPath(picture, originalPath, folder);
    common::WriteFileReplacing(path, imaging::EncodeTga(picture));
    return path;
}

}  // namespace wadscript
