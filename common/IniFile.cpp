#include "IniFile.h"

#include <windows.h>

#include "Error.h"
#include "FillText.h"
#include "SharedTexts.h"
#include "FileIO.h"
#include "IniText.h"

namespace common {
namespace {

// The offsets of the INI text cannot reach beyond this size; the check comes
// before the read, so that no such file is ever held in memory.
void RefuseTooLarge(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return;  // missing or unreadable: the read itself says what happens
    const uint64_t size = static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    if (size > IniContents::kMaxBytes)
        throw Error(FillText(Shared().iniTooLarge, {path, CountText(Shared().bytes, size),
                                                    CountText(Shared().bytes, IniContents::kMaxBytes)}));
}

std::string LoadQuietly(const std::wstring& path) {
    RefuseTooLarge(path);
    try {
        return ReadFileBytes(path).value_or(std::string());
    } catch (const Error&) {
        return {};  // an unreadable file gives the defaults, silently
    }
}

}  // namespace

IniFile::IniFile(std::wstring path) : path_(std::move(path)) {}

const IniContents& IniFile::contents() const {
    if (!contents_)
        contents_.emplace(LoadQuietly(path_));
    return *contents_;
}

std::wstring IniFile::readString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const {
    auto value = contents().find(section, key, kMaxTextLength);
    return value ? std::move(*value) : std::wstring(fallback);
}

int IniFile::readInteger(std::wstring_view section, std::wstring_view key, int fallback) const {
    const auto value = contents().find(section, key, kMaxTextLength);
    return value ? ParseInteger(*value).value_or(fallback) : fallback;
}

bool IniFile::readBool(std::wstring_view section, std::wstring_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::hasSection(std::wstring_view section) const { return contents().hasSection(section); }

bool IniFile::ReadsBackWhole(std::wstring_view value) {
    if (value.size() > kMaxTextLength)
        return false;
    WideIniText text;
    text.set(L"s", L"k", value);
    return text.find(L"s", L"k") == value;
}

void IniFile::writeString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    const Entry entry{section, key, value};
    writeStrings({&entry, 1});
}

void IniFile::writeInteger(std::wstring_view section, std::wstring_view key, int value) {
    writeString(section, key, std::to_wstring(value));
}

void IniFile::writeStrings(std::span<const Entry> entries) {
    // The system's reason stays with the message: locked, full, read-only or
    // a folder in the file's place each ask for something else.
    const auto unableToWrite = [this](const Error& cause) {
        const unsigned long code = cause.systemCode();
        return Error(FillText(Shared().unableToWrite, {path_, code ? SystemMessage(code) : cause.message()}), code);
    };
    // Another program may have changed the file since it was opened: the
    // entries go into the file as it is on disk now.
    RefuseTooLarge(path_);
    std::optional<IniContents> current;
    try {
        current.emplace(ReadFileBytes(path_).value_or(std::string()));
    } catch (const Error& e) {
        throw unableToWrite(e);
    }
    // A refusal comes before the file is touched.
    for (const Entry& entry : entries)
        current->set(entry, path_);
    current->encode(
        [this, &unableToWrite](std::string_view bytes) {
            try {
                WriteFileReplacing(path_, bytes);
            } catch (const Error& e) {
                throw unableToWrite(e);
            }
        },
        path_);
    contents_ = std::move(current);
}

}  // namespace common
