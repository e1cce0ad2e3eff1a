// INI text from any bytes: lookups and the single entry edit must not crash,
// and an entry that was set is found with the value it was given.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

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
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return !quoted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(256);
    common::IniText text(input.ConsumeRemainingBytesAsString());

    if (const auto found = text.find(section, key))
        common::ParseInteger(*found);
    common::ParseInteger(value);
    text.set(section, key, value);
    const auto found = text.find(section, key);
    if (StoresAsIs(section, key, value) && (!found || *found != value))
        std::abort();
    return 0;
}
