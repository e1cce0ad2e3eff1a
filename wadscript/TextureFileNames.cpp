/*
 * Turns a texture name of Windows-1251 bytes into a file stem by writing refused bytes as %XX, and
 * reads such a stem back into a name. '%' is itself escaped, so a literal "%41" in a name becomes
 * "%2541" and is not mistaken for an escape on the way back.
 */
#include "TextureFileNames.h"

#include <array>

#include "common/Cp1251.h"
#include "common/HexDigit.h"

namespace wadscript {
namespace {

constexpr std::wstring_view kRefused = L"<>:\"/\\|?*%";
constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};

std::wstring Escaped(unsigned char byte) {
    constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    return {L'%', kHex[byte >> 4], kHex[byte & 15]};
}

// Windows takes "con.png", "com1.png" or "lpt3.x.png" for a device and
// opens no file; what counts is the part before the first dot.
bool IsDeviceName(std::string_view name) {
    std::string base(name.substr(0, name.find('.')));
    // "con .png" counts as the device too, so the blanks before the dot go before the comparison.
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (char& c : base)
        c = static_cast<char>(common::Cp1251Lower(static_cast<unsigned char>(c)));
    for (const std::string_view device : kDevices)
        if (base == device)
            return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' && base[3] <= '9';
}

}  // namespace

// Escaping the first byte is enough to break a device name: "con" becomes "%63on". A dot or blank
// is escaped only as the last byte.
std::wstring TextureFileStem(std::string_view name) {
    std::wstring stem;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const wchar_t c = common::Cp1251Char(byte);
        const bool last = i + 1 == name.size();
        if (byte < 0x20 || byte == 0x7F || byte == 0x98 || kRefused.find(c) != std::wstring_view::npos ||
            (last && (byte == '.' || byte == ' ')) || (i == 0 && IsDeviceName(name)))
            stem += Escaped(byte);
        else
            stem += c;
    }
    return stem;
}

std::wstring TextureNameOfStem(std::wstring_view stem) {
    std::wstring name;
    for (size_t i = 0; i < stem.size(); ++i) {
        // Both digits must lie inside the stem; a '%' without them is copied as it stands. "%2A"
        // gives 2 * 16 + 10 = 42, '*'.
        const int high = i + 2 < stem.size() && stem[i] == L'%' ? common::HexDigit(stem[i + 1]) : -1;
        const int low = high >= 0 ? common::HexDigit(stem[i + 2]) : -1;
        if (low >= 0) {
            name += common::Cp1251Char(static_cast<unsigned char>(high * 16 + low));
            i += 2;
        } else {
            name += stem[i];
        }
    }
    return name;
}

}  // namespace wadscript
