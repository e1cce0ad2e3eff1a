// INI text from any bytes: lookups and the single entry edit must not crash,
// an entry that was set is found with the value it was given, and the UTF-16
// form finds and edits exactly as the 8-bit form does.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Cp1251.h"
#include "common/IniText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool HasLineEnd(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }
bool Padded(const std::string& s) { return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back())); }

// Names and values that an INI line can hold as they are: the parser trims
// blanks, unquotes values and splits lines, so only such texts round-trip.
bool StoresAsIs(const std::string& section, const std::string& key, const std::string& value) {
    if (section.empty() || key.empty() || HasLineEnd(section) || HasLineEnd(key) || HasLineEnd(value))
        return false;
    if (Padded(section) || Padded(key) || Padded(value))
        return false;
    if (section.find(']') != std::string::npos || key.find('=') != std::string::npos)
        return false;
    if (key.front() == ';' || key.front() == '[')
        return false;
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return !quoted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(256);
    const std::string file = input.ConsumeRemainingBytesAsString();
    common::IniText text(file);
    common::WideIniText wide(common::Cp1251ToWide(file));
    const std::wstring wideSection = common::Cp1251ToWide(section), wideKey = common::Cp1251ToWide(key);

    const auto before = text.find(section, key);
    const auto wideBefore = wide.find(wideSection, wideKey);
    if (before.has_value() != wideBefore.has_value() || (before && common::Cp1251ToWide(*before) != *wideBefore)) {
        // A UTF-8 byte order mark is skipped by the 8-bit form only.
        if (!file.starts_with("\xEF\xBB\xBF"))
            std::abort();
    }
    if (before)
        common::ParseInteger(*before);
    common::ParseInteger(value);
    text.set(section, key, value);
    wide.set(wideSection, wideKey, common::Cp1251ToWide(value));
    if (!file.starts_with("\xEF\xBB\xBF") && wide.text() != common::Cp1251ToWide(text.text()))
        std::abort();
    const auto found = text.find(section, key);
    if (StoresAsIs(section, key, value) && (!found || *found != value))
        std::abort();
    return 0;
}
