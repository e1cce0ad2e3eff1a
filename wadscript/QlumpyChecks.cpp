/*
 * Checks texture names and bitmap formats and returns each problem as a code with its details,
 * without throwing or changing the entries. CheckName looks at a name alone, CheckNameIsOwn
 * compares it with the list, and CheckNameInList joins the two for a single name. CheckEntries
 * does the same for a whole list and adds CheckBitmap for each entry. Findings keep a fixed order:
 * the name's own faults, then a clash with another entry, then the bitmap.
 */
#include "QlumpyChecks.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>

#include "common/FileIO.h"
#include "common/PathText.h"
#include "textures/TextureNames.h"

namespace wadscript {
namespace {

// The game's own name rules come first; the script adds its own after them.
constexpr Problem kProblemOfNameFault[] = {Problem::NameEmpty, Problem::NameTooLong, Problem::NameHasBlank,
                                           Problem::NameHasOtherCharacter};

// Called for a nonzero compression only; values other than 1 and 2 all share the last name.
const wchar_t* CompressionName(std::uint32_t compression) {
    switch (compression) {
    case 1: return L"RLE8";
    case 2: return L"RLE4";
    default: return L"BITFIELDS";
    }
}

// "PNG" for brick.png: the kind of file, as users name it.
std::wstring KindOfFile(const std::wstring& path) {
    const std::wstring extension = common::ExtensionPart(path);
    // The dot is dropped. A file without an extension has to skip this, as substr(1) on an empty
    // string throws.
    std::wstring kind = extension.empty() ? extension : extension.substr(1);
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return kind;
}

// Where the pixels of an 8-bit bitmap start when they follow its palette:
// biClrUsed entries (0: all 256), of 3 bytes after a core header, else 4.
std::uint32_t OffsetAfterPalette(const BitmapFormat& format) {
    // A 40-byte header with a full palette gives 14 + 40 + 256 * 4 = 1078, a core header 14 + 12 +
    // 256 * 3 = 794. The sum is done in 64 bits and capped, so a huge colour count read from a
    // file cannot wrap round to a plausible offset.
    const std::uint64_t colours = format.coloursUsed != 0 ? format.coloursUsed : 256;
    const std::uint64_t entry = format.headerSize == 12 ? 3 : 4;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(14 + format.headerSize + colours * entry, UINT32_MAX));
}

}  // namespace

long long LumpBytes(std::int32_t width, std::int32_t height, wad::LumpType kind) {
    constexpr long long kPalette = 2 + 768;
    // Widened before multiplying, since the product of two 32-bit sides can overflow 32 bits.
    const long long w = width;
    const long long h = height;
    if (kind == wad::LumpType::Qpic)
        return 8 + w * h + kPalette;
    long long pixels = 0;
    // For 64 x 64 the levels add up to 4096 + 1024 + 256 + 64 = 5440, so the lump takes 40 + 5440
    // + 770 = 6250 bytes; as a qpic it takes 8 + 4096 + 770 = 4874.
    for (int level = 0; level < 4; ++level)
        pixels += (w >> level) * (h >> level);
    return 40 + pixels + kPalette;
}

std::vector<Finding> CheckName(const std::wstring& name) {
    std::vector<Finding> findings;
    for (const textures::NameProblem& problem : textures::CheckTextureName(name)) {
        std::vector<std::wstring> details;
        if (!problem.detail.empty())
            details.push_back(problem.detail);
        // The fault's number is the index into the table, so the table must keep the order of the
        // fault enum and have a row for each value; a fault without one would read past the end.
        findings.push_back({kProblemOfNameFault[static_cast<size_t>(problem.fault)], std::move(details)});
    }
    if (name.empty())
        return findings;
    for (const wchar_t* comment : {L"#", L"//"}) {
        if (name.starts_with(comment))
            findings.push_back({Problem::NameReadAsComment, {comment}});
    }
    // Only the name is lowered here, so the entries of kScriptCommands must themselves be in lower
    // case to match.
    const std::wstring lowered = common::LowerLatin(name);
    for (const wchar_t* command : kScriptCommands) {
        if (lowered == command)
            findings.push_back({Problem::NameIsCommand, {command}});
    }
    return findings;
}

// Stops at the first match, so the result holds at most one finding however many entries share the
// name. An entry being renamed must pass its own index as skip, or it would clash with itself.
std::vector<Finding> CheckNameIsOwn(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip) {
    const std::wstring lowered = common::LowerLatin(name);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i != skip && common::LowerLatin(entries[i].TextureName) == lowered)
            return {{Problem::NameSameButCase, {entries[i].TextureName}}};
    }
    return {};
}

std::vector<Finding> CheckNameInList(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip) {
    std::vector<Finding> findings = CheckName(name);
    for (Finding& finding : CheckNameIsOwn(name, entries, skip))
        findings.push_back(std::move(finding));
    return findings;
}

std::vector<Finding> CheckBitmap(const Lumpy& entry, wad::LumpType kind) {
    std::vector<Finding> findings;
    const BitmapFormat& format = entry.Format;
    const std::wstring width = std::to_wstring(entry.Width);
    const std::wstring height = std::to_wstring(entry.Height);
    if (!format.bmpFile) {
        findings.push_back({Problem::NotBmpFile, {KindOfFile(entry.SourcePath)}});
    } else if (format.bitsPerPixel != 8) {
        findings.push_back({Problem::NotEightBit, {std::to_wstring(format.bitsPerPixel)}});
    }
    // The header fields are judged only for a BMP file. The size checks further down apply to
    // other files too, so one of those can still get several findings.
    if (format.bmpFile) {
        if (format.compression != 0)
            findings.push_back({Problem::Compressed, {CompressionName(format.compression)}});
        if (format.headerSize != 40)
            findings.push_back({Problem::HeaderNotForty, {std::to_wstring(format.headerSize)}});
        if (format.topDown)
            findings.push_back({Problem::TopDown, {}});
        // qlumpy reads the pixels right behind the palette, wherever the
        // header says they are.
        if (format.bitsPerPixel == 8 && format.pixelOffset != OffsetAfterPalette(format))
            findings.push_back({Problem::PixelsNotAfterPalette,
                                {std::to_wstring(format.pixelOffset), std::to_wstring(OffsetAfterPalette(format))}});
    }
    // BMP rows are padded to a multiple of 4 bytes: an 8-bit row of 30 pixels takes 32 bytes, a
    // row of 32 has no padding.
    if (entry.Width % 4 != 0)
        findings.push_back({Problem::WidthNotMultipleOf4, {width}});
    // A lump of exactly the limit passes. As a qpic, 640 x 510 needs 327,178 bytes and fits, while
    // 640 x 512 needs 328,458 and does not.
    const long long lump = LumpBytes(entry.Width, entry.Height, kind);
    if (lump > kMaxLumpBytes)
        findings.push_back({Problem::LumpTooLarge, {width, height, std::to_wstring(lump)}});
    if (kind == wad::LumpType::Miptex && (entry.Width % 16 != 0 || entry.Height % 16 != 0))
        findings.push_back({Problem::SizeNotMultipleOf16, {width, height}});
    return findings;
}

std::vector<std::vector<Finding>> CheckEntries(const std::vector<Lumpy>& entries, wad::LumpType kind) {
    // The first entry of each lowered name; every later one names it, and
    // the first names the second.
    std::unordered_map<std::wstring, size_t> firstOf;
    // The list's size stands for "no other entry", as no index can equal it. With the names Wall,
    // WALL and wall, entry 1 points to 0 and 0 to 1; entry 2 then points to 0, and the test on the
    // first entry keeps its link to 1.
    std::vector<size_t> sameAs(entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto [first, added] = firstOf.emplace(common::LowerLatin(entries[i].TextureName), i);
        if (!added) {
            sameAs[i] = first->second;
            if (sameAs[first->second] == entries.size())
                sameAs[first->second] = i;
        }
    }
    std::vector<std::vector<Finding>> all(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        all[i] = CheckName(entries[i].TextureName);
        // Names the same entry that CheckNameIsOwn would find with i as skip, so checking one name
        // and checking the list agree.
        if (sameAs[i] != entries.size())
            all[i].push_back({Problem::NameSameButCase, {entries[sameAs[i]].TextureName}});
        for (Finding& finding : CheckBitmap(entries[i], kind))
            all[i].push_back(std::move(finding));
    }
    return all;
}

}  // namespace wadscript
