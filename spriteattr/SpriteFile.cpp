/*
 * Loads a sprite file whole, keeping the raw bytes beside the parsed sprite, so that a change of
 * type or format can be patched into the bytes and everything else goes back as it was read.
 * Reading and changing both go through ReadWhole, which turns a missing or refused file into a
 * worded error.
 */
#include "SpriteFile.h"

#include "Texts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/SharedTexts.h"
#include "formats/Bytes.h"
#include "textures/SpriteRules.h"

namespace spriteattr {
namespace {

struct Read {
    std::string bytes;
    spr::Sprite sprite;
};

Read ReadWhole(const std::wstring& path) {
    std::optional<std::string> bytes = common::ReadFileBytes(path);
    if (!bytes)
        throw common::FileNotFound(path);
    spr::ReadResult read = spr::ParseSprite(*bytes);
    if (!read)
        throw common::Error(common::FillText(common::InMessageLanguage(kTexts).badSprite, {path, FaultText(read)}));
    return {std::move(*bytes), std::move(read.sprite)};
}

}  // namespace

std::wstring FaultText(const spr::ReadResult& read) {
    const auto& faults = common::InMessageLanguage(kTexts).faults;
    // Fault numbers start at 1 in the text table, so None wraps to a huge index; it and numbers
    // beyond the table give empty text.
    const size_t index = static_cast<size_t>(read.fault) - 1;
    if (read.fault == spr::Fault::None || index >= faults.size())
        return L"";
    return common::FillText(faults[index], {std::to_wstring(read.value), std::to_wstring(read.entry + 1)});
}

spr::Sprite ReadSprite(const std::wstring& path) { return ReadWhole(path).sprite; }

spr::Sprite ChangeAttributes(const std::wstring& path, std::optional<spr::Type> type,
                             std::optional<spr::TextureFormat> format) {
    Read read = ReadWhole(path);
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    if (format) {
        // The palette is checked before either copy is touched, so a refusal leaves the file
        // alone.
        if (const auto fault = textures::CheckPalette(read.sprite, *format)) {
            if (fault->kind == textures::PaletteFault::NoSeeThrough)
                throw common::Error(common::FillText(texts.noSeeThrough, {path}));
            throw common::Error(common::FillText(
                texts.notARamp, {path, std::to_wstring(fault->brighter), std::to_wstring(fault->darker)}));
        }
        read.sprite.format = *format;
        // The parsed sprite and the bytes must change together: the bytes are written, the sprite
        // is returned.
        formats::Put32(read.bytes, spr::kFormatOffset, static_cast<std::uint32_t>(*format));
    }
    if (type) {
        read.sprite.type = *type;
        formats::Put32(read.bytes, spr::kTypeOffset, static_cast<std::uint32_t>(*type));
    }
    common::WriteFileReplacing(path, read.bytes);
    return read.sprite;
}

}  // namespace spriteattr
