/*
 * Opens a WAD or a compiled map as one list of textures, and takes from it PNG files or a new WAD
 * of the textures embedded in a map. OpenTextureFile reads the file, lists its textures and notes
 * the size or the fault of each picture it can read. PictureOf decodes one texture on demand, and
 * WritePictures calls it for the chosen ones before it touches the disk. A damaged picture does
 * not stop the file from opening: its fault stays with the texture and is thrown when that picture
 * is needed.
 */
#include "TextureFile.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "ExtractTexts.h"
#include "game/MapTexts.h"
#include "TextureFileNames.h"
#include "WadTexts.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/SharedTexts.h"
#include "formats/wad/WadRead.h"
#include "textures/TexturePictures.h"

namespace wadscript {
namespace {

// The type byte comes from the file and may hold any value; one that matches no case ends as
// Unknown, which is listed but never decoded.
FileLumpKind KindOfType(std::uint8_t type) {
    switch (static_cast<wad::LumpType>(type)) {
    case wad::LumpType::Miptex: return FileLumpKind::Miptex;
    case wad::LumpType::Qpic: return FileLumpKind::Qpic;
    case wad::LumpType::Font: return FileLumpKind::Font;
    }
    return FileLumpKind::Unknown;
}

// Size and fault of a lump's picture, read once when the file opens.
void ReadPictureOf(FileTexture& texture, common::LanguageIndex language) {
    try {
        switch (texture.kind) {
        case FileLumpKind::Miptex: {
            const wad::Miptex miptex = wad::ReadMiptex(texture.bytes);
            texture.width = miptex.width;
            texture.height = miptex.height;
            break;
        }
        case FileLumpKind::Qpic:
        case FileLumpKind::Font: {
            // A font is read into the same Qpic structure as a picture, so both share the size
            // code below.
            const wad::Qpic picture =
                texture.kind == FileLumpKind::Qpic ? wad::ReadQpic(texture.bytes) : wad::ReadFont(texture.bytes);
            texture.width = picture.width;
            texture.height = picture.height;
            break;
        }
        case FileLumpKind::Unknown: break;
        }
    } catch (const wad::WadError& e) {
        // Kept, not thrown, so the other textures stay usable. PictureOf and EmbeddedWad throw it
        // later, and the file and texture names are added there or by WritePictures.
        texture.fault = WadFaultText(e, L"", language);
    }
}

// "C:\out" becomes "C:\out\". An empty folder stays empty, since a lone separator would turn a
// relative path into one at the root of the drive.
std::wstring FolderWithSeparator(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

// Makes the folder and those above it that are missing.
void MakeFolder(const std::wstring& folder, common::LanguageIndex language) {
    // Without its trailing separators the path loses one level per call, so the recursion ends at
    // an existing folder or an empty path.
    const std::wstring path = common::StripTrailingSeparators(folder);
    if (path.empty() || common::FolderExists(path))
        return;
    // Parents come first, because CreateDirectoryW makes only the last folder of a path.
    MakeFolder(common::FolderPart(path), language);
    // The folder may have appeared since the check above; that counts as success.
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw common::Error(
            common::FillText(ExtractTextsFor(language).noFolder, {path, common::SystemMessage(GetLastError())}));
}

}  // namespace

textures::TextureKind TextureFile::kindOf(const FileTexture& texture) const {
    // Decals live in a WAD named decals.wad; a map has none.
    return textures::KindOfTexture(common::Cp1251ToWide(texture.name), map ? L"" : path);
}

TextureFile OpenTextureFile(const std::wstring& path, common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    // The shared layers word their messages in the window's language, on this thread alone.
    const common::ThreadMessageLanguage scope(language);
    TextureFile file{.path = path};
    try {
        std::optional<std::string> bytes = common::ReadFileBytes(path);
        if (!bytes)
            throw common::Error(common::FillText(texts.noFile, {path}));
        file.bytes = std::move(*bytes);
        // A file named as a WAD is told what a WAD lacks, not what a map does.
        if (file.bytes.starts_with("WAD3") || file.bytes.starts_with("WAD2") ||
            common::LowerLatin(common::ExtensionPart(path)) == L".wad") {
            for (const wad::WadEntry& entry : wad::ReadWadDirectory(file.bytes)) {
                // The reference holds only until the next emplace_back, which may move the list,
                // so the picture is read at once.
                FileTexture& texture = file.textures.emplace_back(FileTexture{
                    .name = entry.name, .kind = KindOfType(entry.type), .type = entry.type, .bytes = entry.data});
                ReadPictureOf(texture, language);
            }
        } else {
            file.map = bsp::ParseBsp(file.bytes);
            for (const bsp::MapTexture& t : bsp::MapTextures(*file.map)) {
                // A map has no lump types, so its textures are entered as miptex. The size comes
                // from the map's own record, as a texture that is not embedded has no pixels to
                // read it from.
                FileTexture& texture = file.textures.emplace_back(FileTexture{.name = t.name,
                                                                              .kind = FileLumpKind::Miptex,
                                                                              .type = 0x43,
                                                                              .width = static_cast<int>(t.width),
                                                                              .height = static_cast<int>(t.height),
                                                                              .embedded = t.embedded,
                                                                              .bytes = t.bytes});
                if (t.embedded)
                    ReadPictureOf(texture, language);
            }
        }
    } catch (const wad::WadError& e) {
        // This error and the map error below leave the function as they are: a handler does not
        // catch what its neighbour throws.
        throw common::Error(WadFaultText(e, path, language));
    } catch (const bsp::BspError& e) {
        throw common::Error(game::MapFaultText(e, path, language));
    } catch (const common::Error& e) {
        // The message for a missing file already names the path and passes unchanged. It is known
        // only by its text, so it has to be built here exactly as it was thrown above. Other
        // errors get the path added.
        if (e.message() == common::FillText(texts.noFile, {path}))
            throw;
        throw common::Error(common::FillText(texts.cannotRead, {path, e.message()}));
    }
    return file;
}

// The level matters for a miptex only; the other kinds have one size and ignore it.
imaging::IndexedPicture PictureOf(const TextureFile& file, const FileTexture& texture, int level) {
    if (!texture.fault.empty())
        throw common::Error(texture.fault);
    const textures::TextureKind kind = file.kindOf(texture);
    switch (texture.kind) {
    case FileLumpKind::Miptex: return textures::PictureOfMiptex(wad::ReadMiptex(texture.bytes), kind, level);
    case FileLumpKind::Qpic: return textures::PictureOfQpic(wad::ReadQpic(texture.bytes), kind);
    case FileLumpKind::Font: return textures::PictureOfQpic(wad::ReadFont(texture.bytes), kind);
    case FileLumpKind::Unknown: break;
    }
    // Reached for an Unknown lump, which WritePictures sorts out before it calls.
    throw common::Error(L"");
}

// Works in stages: encode everything in memory, report the problems together, ask once, then
// write. A texture that cannot be decoded or a name clash therefore leaves the disk untouched.
WrittenPictures WritePictures(const TextureFile& file, const std::vector<size_t>& which, const std::wstring& folder,
                              bool mipLevels, common::LanguageIndex language, const MayReplace& mayReplace) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    const std::wstring base = FolderWithSeparator(folder);
    struct Output {
        std::wstring path;
        std::string png;
        bool levelZero;
    };
    std::vector<Output> outputs;
    std::vector<std::wstring> problems;
    std::vector<std::pair<std::wstring, std::string>> stems;  // lowered file name, texture name
    WrittenPictures result;
    for (const size_t index : which) {
        const FileTexture& texture = file.textures.at(index);
        const std::wstring name = common::Cp1251ToWide(texture.name);
        if (texture.kind == FileLumpKind::Unknown) {
            wchar_t type[8];
            std::swprintf(type, 8, L"%02X", texture.type);
            result.leftOut.push_back(common::FillText(texts.leftOut, {file.path, name, type}));
            continue;
        }
        // Its pixels lie outside the map, so there is nothing to write; it is passed over without
        // a message.
        if (file.map && !texture.embedded)
            continue;
        const std::wstring stem = TextureFileStem(texture.name);
        // Windows ignores case in file names: "WALL" and "wall" would be one file, and the second
        // would replace the first.
        std::wstring lowered = stem;
        for (wchar_t& c : lowered)
            c = static_cast<wchar_t>(towlower(c));
        const auto same = std::find_if(stems.begin(), stems.end(), [&](const auto& s) { return s.first == lowered; });
        if (same != stems.end()) {
            problems.push_back(
                common::FillText(texts.sameFile, {folder, common::Cp1251ToWide(same->second), name, stem + L".png"}));
            continue;
        }
        // Entered before encoding, so a later clash is reported even if this texture fails.
        stems.emplace_back(lowered, texture.name);
        try {
            // A miptex has levels 0 to 3; pictures and fonts have a single one.
            const int levels = mipLevels && texture.kind == FileLumpKind::Miptex ? 4 : 1;
            for (int level = 0; level < levels; ++level) {
                // Level 0 beside the others' subfolders mip1 to mip3.
                std::wstring path = base;
                if (level > 0)
                    path.append(L"mip").append(std::to_wstring(level)).append(L"\\");
                path.append(stem).append(L".png");
                outputs.push_back({path, imaging::EncodePng(PictureOf(file, texture, level)), level == 0});
            }
        } catch (const common::Error& e) {
            problems.push_back(common::FillText(texts.textureFault, {file.path, name, e.message()}));
        }
    }
    if (!problems.empty()) {
        std::wstring lines;
        for (const std::wstring& line : problems)
            lines += (lines.empty() ? L"" : L"\n") + line;
        throw common::Error(lines);
    }
    // The callback is optional. It gets the paths of the mip levels too, whether or not the files
    // exist, and a refusal returns before anything is written.
    if (mayReplace) {
        std::vector<std::wstring> paths;
        for (const Output& output : outputs)
            paths.push_back(output.path);
        if (!mayReplace(paths)) {
            result.declined = true;
            return result;
        }
    }
    for (const Output& output : outputs) {
        MakeFolder(common::FolderPart(output.path), language);
        common::WriteFileReplacing(output.path, output.png);
        // The mip levels are written but not listed in the result.
        if (output.levelZero)
            result.written.push_back(output.path);
    }
    return result;
}

size_t EmbeddedCount(const TextureFile& file) {
    return static_cast<size_t>(
        std::count_if(file.textures.begin(), file.textures.end(), [](const FileTexture& t) { return t.embedded; }));
}

// One faulty texture stops the whole WAD, so none goes missing unnoticed.
std::string EmbeddedWad(const TextureFile& file, common::LanguageIndex language) {
    std::vector<wad::WadLump> lumps;
    for (const FileTexture& texture : file.textures) {
        if (!texture.embedded)
            continue;
        if (!texture.fault.empty())
            throw common::Error(common::FillText(ExtractTextsFor(language).textureFault,
                                                 {file.path, common::Cp1251ToWide(texture.name), texture.fault}));
        // The stored bytes are passed on unchanged, with no decoding or new palette.
        const auto* data = reinterpret_cast<const std::uint8_t*>(texture.bytes.data());
        lumps.push_back({texture.name, wad::LumpType::Miptex, {data, data + texture.bytes.size()}});
    }
    if (lumps.empty())
        throw common::Error(common::FillText(ExtractTextsFor(language).noneEmbedded, {file.path}));
    return wad::WadBytes(lumps);
}

}  // namespace wadscript
