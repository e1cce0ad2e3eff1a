#pragma once
// A WAD or a map opened to take its textures out: every lump or texture
// with its kind, size and any fault, and the pictures they hold as the game
// draws them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/LanguageIndex.h"
#include "formats/bsp/BspFile.h"
#include "imaging/PngFile.h"
#include "textures/Convert.h"

namespace wadscript {

enum class FileLumpKind { Miptex, Qpic, Font, Unknown };

struct FileTexture {
    std::string name;  // as the file stores it (Windows-1251 bytes)
    FileLumpKind kind = FileLumpKind::Unknown;
    std::uint8_t type = 0;  // a WAD lump's type byte
    int width = 0;          // 0 when the lump is damaged or holds no picture
    int height = 0;
    bool embedded = true;  // in a map: carried inside, not taken from a WAD
    std::wstring fault;    // why its picture cannot be read, in the message language
    std::string_view bytes;
};

struct TextureFile {
    std::wstring path;
    std::string bytes;
    std::optional<bsp::BspLayout> map;  // a map, not a WAD
    std::vector<FileTexture> textures;
    textures::TextureKind kindOf(const FileTexture& texture) const;
};

// Reads the file whole, a WAD (by its first bytes) or a map. Throws
// common::Error "<file> cannot be read: <fault>" in the language.
TextureFile OpenTextureFile(const std::wstring& path, common::LanguageIndex language);

// One mip level (0 for a picture or font) as the game draws it. Throws
// common::Error with the texture's fault.
imaging::IndexedPicture PictureOf(const TextureFile& file, const FileTexture& texture, int level = 0);

// The PNG files of the given textures in folder (made when missing), named
// after each texture (TextureFileStem), mip levels 1-3 in the subfolders
// mip1, mip2 and mip3 when asked for (so that /build of the folder takes
// level 0 alone). Every picture is made before the first is
// written; throws common::Error with one line per problem, then nothing is
// written. A lump that holds no picture is left out and named. mayReplace,
// when given, is asked once with every file to be written before any is;
// false writes none.
struct WrittenPictures {
    std::vector<std::wstring> written;  // the files of level 0
    std::vector<std::wstring> leftOut;  // one line per lump
    bool declined = false;              // mayReplace said no
};
using MayReplace = std::function<bool(const std::vector<std::wstring>& files)>;
WrittenPictures WritePictures(const TextureFile& file, const std::vector<size_t>& which, const std::wstring& folder,
                              bool mipLevels, common::LanguageIndex language, const MayReplace& mayReplace = {});

// A WAD of a map's embedded textures, each lump the texture's bytes as the
// map holds them. Throws common::Error when the map carries none.
std::string EmbeddedWad(const TextureFile& file, common::LanguageIndex language);

// How many of a map's textures it carries.
size_t EmbeddedCount(const TextureFile& file);

}  // namespace wadscript
