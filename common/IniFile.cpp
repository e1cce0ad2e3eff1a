#include "IniFile.h"

#include "Cp1251.h"
#include "Error.h"
#include "FileIO.h"

namespace common {
namespace {

std::string LoadQuietly(const std::wstring& path) {
    try {
        return ReadFileBytes(path).value_or(std::string());
    } catch (const Error&) {
        return {};  // an unreadable file gives the defaults, silently
    }
}

}  // namespace

IniFile::IniFile(std::wstring path) : path_(std::move(path)), text_(LoadQuietly(path_)) {}

std::wstring IniFile::readString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const {
    const auto value = text_.find(WideToCp1251(section), WideToCp1251(key));
    if (!value)
        return std::wstring(fallback);
    return Cp1251ToWide(value->substr(0, kMaxTextLength));
}

int IniFile::readInteger(std::wstring_view section, std::wstring_view key, int fallback) const {
    const auto value = text_.find(WideToCp1251(section), WideToCp1251(key));
    if (!value)
        return fallback;
    return ParseInteger(value->substr(0, kMaxTextLength)).value_or(fallback);
}

bool IniFile::readBool(std::wstring_view section, std::wstring_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::hasSection(std::wstring_view section) const { return text_.hasSection(WideToCp1251(section)); }

void IniFile::writeString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    // Refused before the file is touched: a '?' in place of a letter would
    // silently change a path or a name.
    const std::string sectionBytes = Cp1251Exact(section, path_);
    const std::string keyBytes = Cp1251Exact(key, path_);
    const std::string valueBytes = Cp1251Exact(value, path_);
    try {
        // Another program may have changed the file since it was opened.
        IniText current(ReadFileBytes(path_).value_or(std::string()));
        current.set(sectionBytes, keyBytes, valueBytes);
        WriteFileReplacing(path_, current.bytes());
        text_ = std::move(current);
    } catch (const Error&) {
        throw Error(L"Unable to write to " + path_);
    }
}

void IniFile::writeInteger(std::wstring_view section, std::wstring_view key, int value) {
    writeString(section, key, std::to_wstring(value));
}

}  // namespace common
