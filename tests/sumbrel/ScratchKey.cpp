/*
 * Gives each test its own key below HKEY_CURRENT_USER, deletes it with its content afterwards, and
 * flattens a key tree into a map for comparison. ListKeys descends through ListInto, which has
 * DescribeValues reduce the values of each key to one string.
 */
#include "ScratchKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace sumbrel_tests {
namespace {
constexpr wchar_t kTestsKey[] = L"Software\\Mirelka tests\\sumbrel";

// REG_SZ text as stored; one that lacks its terminating zero is marked.
std::wstring ReadText(const std::vector<BYTE>& data) {
    // One terminating zero is taken off; a further one stays in the text and shows up in a
    // comparison.
    std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
    if (text.empty() || text.back() != L'\0')
        return L"<unterminated>" + text;
    text.pop_back();
    return text;
}

std::wstring DescribeValues(HKEY key) {
    std::wstring unnamed = L"<no value>";
    std::wstring named;
    for (DWORD index = 0;; ++index) {
        // Room for the longest value name the registry allows, 16383 characters, and its zero.
        wchar_t name[16384];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        DWORD type = 0;
        DWORD bytes = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS)
            break;
        // The first call asked only for the size. The two spare bytes keep the buffer from being
        // empty when a value has no data.
        std::vector<BYTE> data(bytes + 2);
        // The first call replaced the capacity by the name's length, so it has to be set again.
        nameLength = static_cast<DWORD>(std::size(name));
        RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &bytes);
        data.resize(bytes);
        const std::wstring text = type == REG_SZ ? ReadText(data) : L"<type " + std::to_wstring(type) + L">";
        if (nameLength == 0)
            unnamed = text;
        else
            named += L" +named " + std::wstring(name, nameLength) + L"=" + text;
    }
    return unnamed + named;
}

// Lists what is below key, not key itself. The function returns void because ASSERT_EQ requires
// it.
void ListInto(HKEY key, const std::wstring& prefix, RegistryListing& listing) {
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = static_cast<DWORD>(std::size(name));
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        const std::wstring path = prefix + std::wstring(name, length);
        HKEY child = nullptr;
        ASSERT_EQ(RegOpenKeyExW(key, name, 0, KEY_READ, &child), ERROR_SUCCESS);
        listing[path] = DescribeValues(child);
        ListInto(child, path + L"\\", listing);
        RegCloseKey(child);
    }
}
}  // namespace

ScratchKey::ScratchKey(bool isVolatile) {
    static int counter = 0;
    // Process id and counter keep parallel processes and several keys of one test apart, for
    // example "1234-1" and "1234-2".
    path_ =
        std::wstring(kTestsKey) + L"\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    // Clears what a crashed process with the same id may have left.
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr,
                                           isVolatile ? REG_OPTION_VOLATILE : REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                           nullptr, &key_, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS);
}

ScratchKey::~ScratchKey() {
    if (key_)
        RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

RegistryListing ListKeys(HKEY root) {
    RegistryListing listing;
    ListInto(root, L"", listing);
    return listing;
}

void SetValue(HKEY root, const std::wstring& path, const wchar_t* name, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    // Creates missing parents too. A failure leaves only this function, not the calling test.
    ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
    RegCloseKey(key);
}

void SetText(HKEY root, const std::wstring& path, const std::wstring& text, const wchar_t* name) {
    // The size counts the terminating zero: "x" takes (1 + 1) * 2 = 4 bytes.
    SetValue(root, path, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace sumbrel_tests
