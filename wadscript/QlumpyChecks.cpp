#include "QlumpyChecks.h"

#include <unordered_map>

namespace wadscript {
namespace {

// Punctuation that qlumpy keeps in a name. The double quote would end the
// token and the semicolon start a comment, so they are not among it.
constexpr std::wstring_view kPunctuation = L"!#$%&'()*+,-./:<=>?@[\\]^_`{|}~";

bool IsKept(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           kPunctuation.find(c) != std::wstring_view::npos;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

const wchar_t* CompressionName(std::uint32_t compression) {
    switch (compression) {
    case 1: return L"RLE8";
    case 2: return L"RLE4";
    default: return L"BITFIELDS";
    }
}

}  // namespace

std::vector<Finding> CheckName(const std::wstring& name) {
    if (name.empty())
        return {{Problem::NameEmpty, {}}};
    std::vector<Finding> findings;
    if (name.size() > kMaxNameLength)
        findings.push_back({Problem::NameTooLong, {std::to_wstring(name.size())}});
    bool blank = false;
    std::wstring others;  // each once, in the order they come
    for (const wchar_t c : name) {
        if (IsBlank(c)) {
            blank = true;
        } else if (!IsKept(c)) {
            const std::wstring quoted = L"\"" + std::wstring(1, c) + L"\"";
            if (others.find(quoted) == std::wstring::npos)
                others += (others.empty() ? L"" : L", ") + quoted;
        }
    }
    if (blank)
        findings.push_back({Problem::NameHasBlank, {}});
    if (!others.empty())
        findings.push_back({Problem::NameHasOtherCharacter, {others}});
    return findings;
}

std::vector<Finding> CheckNameIsOwn(const std::wstring& name, const std::vector<Lumpy>& entries, size_t skip) {
    const std::wstring lowered = LowerLatin(name);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i != skip && LowerLatin(entries[i].TextureName) == lowered)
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

std::vector<Finding> CheckBitmap(const Lumpy& entry, LumpKind kind) {
    std::vector<Finding> findings;
    const BitmapFormat& format = entry.Format;
    if (format.bitsPerPixel != 8)
        findings.push_back({Problem::NotEightBit, {std::to_wstring(format.bitsPerPixel)}});
    if (format.compression != 0)
        findings.push_back({Problem::Compressed, {CompressionName(format.compression)}});
    if (format.headerSize != 40)
        findings.push_back({Problem::HeaderNotForty, {std::to_wstring(format.headerSize)}});
    if (format.topDown)
        findings.push_back({Problem::TopDown, {}});
    const std::wstring width = std::to_wstring(entry.Width);
    const std::wstring height = std::to_wstring(entry.Height);
    if (entry.Width % 4 != 0)
        findings.push_back({Problem::WidthNotMultipleOf4, {width}});
    const long long pixels = static_cast<long long>(entry.Width) * entry.Height;
    if (pixels > kMaxPixels)
        findings.push_back({Problem::TooManyPixels, {width, height, std::to_wstring(pixels)}});
    if (kind == LumpKind::Miptex && (entry.Width % 16 != 0 || entry.Height % 16 != 0))
        findings.push_back({Problem::SizeNotMultipleOf16, {width, height}});
    return findings;
}

std::vector<std::vector<Finding>> CheckEntries(const std::vector<Lumpy>& entries, LumpKind kind) {
    // The first entry of each lowered name; every later one names it, and
    // the first names the second.
    std::unordered_map<std::wstring, size_t> firstOf;
    std::vector<size_t> sameAs(entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto [first, added] = firstOf.emplace(LowerLatin(entries[i].TextureName), i);
        if (!added) {
            sameAs[i] = first->second;
            if (sameAs[first->second] == entries.size())
                sameAs[first->second] = i;
        }
    }
    std::vector<std::vector<Finding>> all(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        all[i] = CheckName(entries[i].TextureName);
        if (sameAs[i] != entries.size())
            all[i].push_back({Problem::NameSameButCase, {entries[sameAs[i]].TextureName}});
        for (Finding& finding : CheckBitmap(entries[i], kind))
            all[i].push_back(std::move(finding));
    }
    return all;
}

}  // namespace wadscript
