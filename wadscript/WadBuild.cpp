#include "WadBuild.h"

#include <windows.h>

#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>

#include "WadTexts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/IniFile.h"
#include "common/Utf8.h"
#include "imaging/Picture.h"
#include "imaging/PictureTexts.h"
#include "textures/TextureLumps.h"
#include "textures/TextureNames.h"

namespace wadscript {
using namespace imaging;
using namespace textures;
using wad::LumpType;
using wad::WadLump;
namespace {

// The first line of the state file; a file of another version is not read.
constexpr std::string_view kStateHeader = "Pelsant WAD state 1";

// Every field of the settings takes part in the recipe below; a field
// added to ConvertSettings must be added there too, or a lump made with
// other settings would be taken as it is.
static_assert(sizeof(ConvertSettings) == 28, "add the new setting to Recipe()");

// A 64-bit hash of a file's bytes, eight at a time. Not for adversaries:
// it tells whether a picture or the WAD changed.
std::uint64_t ContentHash(std::string_view bytes) {
    constexpr std::uint64_t kMul1 = 0xBF58476D1CE4E5B9ull, kMul2 = 0x94D049BB133111EBull;
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = std::rotl(h ^ (word * kMul1), 29) * kMul2;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = std::rotl(h ^ (tail * kMul1), 29) * kMul2;
    h ^= h >> 31;
    h *= kMul1;
    return h ^ (h >> 29);
}

std::string Number(std::uint64_t value) { return std::to_string(value); }

std::string Optional(const std::optional<Rgb>& colour) {
    return colour ? Number(colour->r) + "," + Number(colour->g) + "," + Number(colour->b) : "-";
}

// What a lump is made from besides the picture's bytes: its type, its kind
// and every setting (the dither strength by its bits, so it compares exactly).
std::string Recipe(LumpType type, TextureKind kind, const ConvertSettings& s) {
    return Number(static_cast<unsigned>(type)) + " " + Number(static_cast<unsigned>(kind)) + " " +
           Number(std::bit_cast<std::uint32_t>(s.dither)) + " " + std::to_string(s.alphaThreshold) + " " +
           Optional(s.keyColour) + " " + Optional(s.fogColour) + " " +
           (s.fogIntensity ? std::to_string(*s.fogIntensity) : "-") + " " + Optional(s.decalColour);
}

// A picture file's size and last write time: when both are as recorded the
// bytes are taken as unchanged without reading them.
struct Stamp {
    std::uint64_t size = 0;
    std::uint64_t time = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return Stamp{(std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                 (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime};
}

// One lump as the state file records it.
struct StateEntry {
    std::string recipe;
    Stamp stamp;
    std::uint64_t hash = 0;
    std::string path;  // UTF-8
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<std::uint64_t> ParseNumber(std::string_view text) {
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// The lumps of the WAD built before, by name, with what each was made from;
// empty unless the WAD on disk is the one the state file describes.
struct Previous {
    std::unordered_map<std::string, std::pair<StateEntry, WadLump>> lumps;
    std::string state;  // the state file as it was: not written again unchanged
};

// The second line of the state file: the WAD's size and hash.
std::string Fingerprint(std::string_view wad) { return Number(wad.size()) + "\t" + Number(ContentHash(wad)); }

Previous ReadPrevious(const std::wstring& wadPath) {
    try {
        const auto state = common::ReadFileBytes(WadStatePath(wadPath));
        const auto wad = state ? common::ReadFileBytes(wadPath) : std::nullopt;
        if (!wad)
            return {};
        const std::vector<std::string_view> lines = Split(*state, '\n');
        if (lines.size() < 2 || lines[0] != kStateHeader || lines[1] != Fingerprint(*wad))
            return {};
        std::unordered_map<std::string, StateEntry> entries;
        for (size_t i = 2; i < lines.size(); ++i) {
            if (lines[i].empty())
                continue;
            const std::vector<std::string_view> f = Split(lines[i], '\t');
            if (f.size() != 6)
                return {};
            const auto size = ParseNumber(f[2]), time = ParseNumber(f[3]), hash = ParseNumber(f[4]);
            if (!size || !time || !hash)
                return {};
            entries[std::string(f[0])] = {std::string(f[1]), {*size, *time}, *hash, std::string(f[5])};
        }
        Previous previous;
        previous.state = *state;
        for (WadLump& lump : wad::ParseWad(*wad)) {
            const auto entry = entries.find(lump.name);
            if (entry != entries.end()) {
                std::string name = lump.name;
                previous.lumps.emplace(std::move(name), std::make_pair(std::move(entry->second), std::move(lump)));
            }
        }
        return previous;
    } catch (const common::Error&) {
        // An unreadable or damaged WAD or state file only costs a full build.
        return {};
    } catch (const wad::WadError&) {
        return {};
    }
}

// What the WAD code refused, about file (the WAD, or the picture whose lump
// it could not make).
std::wstring WadFaultText(const wad::WadError& error, const std::wstring& file, const WadTexts& texts) {
    return common::FillText(texts.wadFaults[static_cast<size_t>(error.fault())], {file, std::to_wstring(error.lump())});
}

// name, recipe, size, time, hash, path: the path last, as Windows allows
// no tab or line break in it.
std::string StateLine(const std::string& name, const StateEntry& e) {
    return name + "\t" + e.recipe + "\t" + Number(e.stamp.size) + "\t" + Number(e.stamp.time) + "\t" + Number(e.hash) +
           "\t" + e.path + "\n";
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring joined;
    for (const std::wstring& line : lines)
        joined += (joined.empty() ? L"" : L"\n") + line;
    return joined;
}

std::string Ascii(const std::wstring& name) { return std::string(name.begin(), name.end()); }

std::wstring Lowered(const std::wstring& name) {
    std::wstring lowered = name;
    for (wchar_t& c : lowered)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return lowered;
}

}  // namespace

LumpType WadLumpTypeFromText(std::wstring_view text) {
    return Lowered(std::wstring(text)) == L"qpic" ? LumpType::Qpic : LumpType::Miptex;
}

LumpType ReadWadLumpType(const std::wstring& programFolder) {
    return WadLumpTypeFromText(
        common::IniFile(programFolder + L"Pelsant.ini").readString(L"General", L"LumpKind", L""));
}

std::wstring WadStatePath(const std::wstring& wadPath) { return wadPath + L".pelsant"; }

std::vector<std::wstring> CheckTextureNames(const std::vector<WadSource>& sources, common::LanguageIndex language) {
    const WadTexts& texts = WadTextsFor(language);
    std::vector<std::wstring> problems;
    std::map<std::wstring, size_t> firstOf;
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::wstring& picture = sources[i].picturePath;
        const std::wstring& name = sources[i].textureName;
        for (const NameProblem& problem : CheckTextureName(name)) {
            switch (problem.fault) {
            case NameFault::Empty: problems.push_back(common::FillText(texts.nameEmpty, {picture})); break;
            case NameFault::TooLong:
                problems.push_back(common::FillText(
                    texts.nameTooLong, {picture, name, common::CountText(texts.characters, name.size(), language)}));
                break;
            case NameFault::HasBlank: problems.push_back(common::FillText(texts.nameHasBlank, {picture, name})); break;
            case NameFault::HasOtherCharacter:
                problems.push_back(common::FillText(texts.nameHasOther, {picture, name, problem.detail}));
                break;
            }
        }
        const auto [first, added] = firstOf.emplace(Lowered(name), i);
        if (!added && !name.empty()) {
            const WadSource& other = sources[first->second];
            problems.push_back(
                common::FillText(texts.nameClash, {other.picturePath, picture, other.textureName, name}));
        }
    }
    return problems;
}

WadBuildResult BuildWad(const std::vector<WadSource>& sources, const std::wstring& wadPath, LumpType type,
                        common::LanguageIndex language) {
    std::vector<std::wstring> problems = CheckTextureNames(sources, language);
    if (!problems.empty())
        throw common::Error(JoinLines(problems));
    const WadTexts& texts = WadTextsFor(language);
    Previous previous = ReadPrevious(wadPath);

    WadBuildResult result;
    std::vector<WadLump> lumps(sources.size());
    std::string state = std::string(kStateHeader) + "\n";
    std::string entries;
    for (size_t i = 0; i < sources.size(); ++i) {
        const WadSource& source = sources[i];
        const std::string name = Ascii(source.textureName);
        const TextureKind kind = KindOfTexture(source.textureName, wadPath);
        StateEntry entry{Recipe(type, kind, source.settings), {}, 0, common::ToUtf8Replacing(source.picturePath)};
        const auto stamp = StampOf(source.picturePath);
        const auto before = previous.lumps.find(name);
        const bool sameRecipe = before != previous.lumps.end() && before->second.first.recipe == entry.recipe &&
                                before->second.first.path == entry.path && before->second.second.type == type;
        if (stamp && sameRecipe && before->second.first.stamp == *stamp) {
            entry = before->second.first;
            lumps[i] = std::move(before->second.second);
            ++result.reused;
            entries += StateLine(name, entry);
            continue;
        }
        std::optional<std::string> bytes;
        try {
            bytes = common::ReadFileBytes(source.picturePath);
        } catch (const common::Error& e) {
            problems.push_back(common::FillText(PictureTextsFor(language).refused, {source.picturePath, e.message()}));
            continue;
        }
        if (!bytes) {
            problems.push_back(
                common::FillText(PictureTextsFor(language).refused,
                                 {source.picturePath, PictureFaultText(PictureFault::Missing, {}, language)}));
            continue;
        }
        entry.stamp = stamp.value_or(Stamp{});
        entry.hash = ContentHash(*bytes);
        if (sameRecipe && before->second.first.hash == entry.hash) {
            lumps[i] = std::move(before->second.second);
            ++result.reused;
            entries += StateLine(name, entry);
            continue;
        }
        Picture picture;
        try {
            picture = DecodePicture(*bytes, source.picturePath, language);
        } catch (const common::Error& e) {
            problems.push_back(e.message());
            continue;
        }
        const std::wstring width = std::to_wstring(picture.width), height = std::to_wstring(picture.height);
        if (picture.width > kMaxTextureSide || picture.height > kMaxTextureSide) {
            problems.push_back(common::FillText(texts.tooLarge,
                                                {source.picturePath, width, height, std::to_wstring(kMaxTextureSide)}));
            continue;
        }
        if (type == LumpType::Miptex && (picture.width % 16 != 0 || picture.height % 16 != 0)) {
            problems.push_back(common::FillText(texts.notMultipleOf16, {source.picturePath, width, height}));
            continue;
        }
        // After a problem the pictures are still read, to name every
        // problem at once, but converting them would be wasted.
        if (!problems.empty())
            continue;
        const Texture8 texture = ConvertPicture(picture, kind, source.settings, type == LumpType::Miptex ? 4 : 1);
        try {
            lumps[i] = {
                name, type,
                type == LumpType::Miptex ? wad::MiptexLump(ToMiptex(name, texture)) : wad::QpicLump(ToQpic(texture))};
        } catch (const wad::WadError& e) {
            problems.push_back(WadFaultText(e, source.picturePath, texts));
            continue;
        }
        ++result.converted;
        entries += StateLine(name, entry);
    }
    if (!problems.empty())
        throw common::Error(JoinLines(problems));

    std::string wad;
    try {
        wad = wad::WadBytes(lumps);
    } catch (const wad::WadError& e) {
        throw common::Error(WadFaultText(e, wadPath, texts));
    }
    state += Fingerprint(wad) + "\n" + entries;
    // The state names the WAD by its hash: a state that is the same as
    // before describes a WAD on disk that is the same bytes, which then
    // need no second write.
    if (state != previous.state) {
        common::WriteFileReplacing(wadPath, wad);
        common::WriteFileReplacing(WadStatePath(wadPath), state);
    }
    return result;
}

}  // namespace wadscript
