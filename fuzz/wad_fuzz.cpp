// WAD files from any bytes: the reader refuses with wad::WadError or gives
// lumps that the writer writes back into a WAD reading as the same lumps;
// each lump's picture is read or refused the same way, and one read becomes
// pictures of exactly its sides at every level; lumps put into the WAD in
// place come back with every other lump as it was.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/wad/WadFile.h"
#include "formats/wad/WadRead.h"
#include "textures/TexturePictures.h"

namespace {

void CheckPicture(const imaging::IndexedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.indices.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        std::abort();
}

void CheckPictures(const wad::WadLump& lump, std::string_view bytes) {
    constexpr textures::TextureKind kKinds[] = {textures::TextureKind::Normal, textures::TextureKind::Transparent,
                                                textures::TextureKind::Decal};
    try {
        switch (lump.type) {
        case wad::LumpType::Miptex: {
            const wad::Miptex miptex = wad::ReadMiptex(bytes);
            for (int level = 0; level < 4; ++level)
                CheckPicture(textures::PictureOfMiptex(miptex, kKinds[level % 3], level));
            break;
        }
        case wad::LumpType::Qpic: CheckPicture(textures::PictureOfQpic(wad::ReadQpic(bytes), kKinds[0])); break;
        case wad::LumpType::Font: CheckPicture(textures::PictureOfQpic(wad::ReadFont(bytes), kKinds[2])); break;
        }
    } catch (const wad::WadError&) {
    }
}

bool EqualNames(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

}  // namespace

// The directory alone, as Dorvik reads it: refused or names within the bytes,
// and for a WAD the whole reader takes, the same names.
std::vector<std::string> DirectoryNames(std::string_view input) {
    try {
        const wad::DirectoryPlace place = wad::WadDirectoryPlace(input.substr(0, wad::kHeaderSize), input.size());
        if (place.offset + place.size > input.size())
            std::abort();
        return wad::WadLumpNames(input.substr(static_cast<size_t>(place.offset), static_cast<size_t>(place.size)));
    } catch (const wad::WadError&) {
        return {};
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = DirectoryNames(input);
    std::vector<wad::WadLump> lumps;
    try {
        lumps = wad::ParseWad(input);
    } catch (const wad::WadError&) {
        return 0;
    }
    if (names.size() != lumps.size())
        std::abort();
    for (size_t i = 0; i < lumps.size(); ++i)
        if (names[i] != lumps[i].name)
            std::abort();
    for (const wad::WadLump& lump : lumps)
        CheckPictures(lump, std::string_view(reinterpret_cast<const char*>(lump.data.data()), lump.data.size()));
    const std::string written = wad::WadBytes(lumps);
    const std::vector<wad::WadLump> again = wad::ParseWad(written);
    if (again.size() != lumps.size())
        std::abort();
    for (size_t i = 0; i < lumps.size(); ++i)
        if (again[i].name != lumps[i].name || again[i].type != lumps[i].type || again[i].data != lumps[i].data)
            std::abort();
    if (wad::WadBytes(again) != written)
        std::abort();

    // The first lump replaced (with every other of its name) and one added:
    // the lumps of other names stay as they were, in their order. A WAD that
    // already holds the added name has it replaced in place instead.
    std::vector<wad::WadLump> put = {{"ADDED_BY_FUZZ", wad::LumpType::Qpic, {1, 2, 3}}};
    for (const wad::WadLump& lump : lumps)
        if (EqualNames(lump.name, put[0].name))
            return 0;
    if (!lumps.empty())
        put.push_back({lumps[0].name, lumps[0].type, {4, 5}});
    const std::vector<wad::WadLump> updated = wad::ParseWad(wad::UpdatedWad(input, put));
    if (updated.empty() || updated.back().name != put[0].name || updated.back().data != put[0].data)
        std::abort();
    const auto others = [&](const std::vector<wad::WadLump>& from, size_t count) {
        std::vector<std::vector<std::uint8_t>> kept;
        for (size_t i = 0; i < count; ++i)
            if (!EqualNames(from[i].name, put.back().name))
                kept.push_back(from[i].data);
        return kept;
    };
    if (others(updated, updated.size() - 1) != others(lumps, lumps.size()))
        std::abort();
    return 0;
}
