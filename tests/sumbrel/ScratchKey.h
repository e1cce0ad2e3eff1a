#pragma once
// A throwaway registry key that stands in for the class root, and a listing
// of everything below a key, for comparing whole registry states.
#include <windows.h>

#include <map>
#include <string>

namespace sumbrel_tests {

class ScratchKey {
public:
    // volatile keys refuse non-volatile sub-keys: a root nothing can be written to.
    explicit ScratchKey(bool isVolatile = false);
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;
    HKEY get() const { return key_; }

private:
    std::wstring path_;
    HKEY key_ = nullptr;
};

// Every key below root by its path (as stored, "\"-joined) and what it holds:
// its unnamed text value, "<no value>", or "<type N>" for a value of another
// type; a named value adds " +named <name>=<text>".
using RegistryListing = std::map<std::wstring, std::wstring>;
RegistryListing ListKeys(HKEY root);

// Writes a value of any type to root\path (created as needed); name nullptr
// for the unnamed value.
void SetValue(HKEY root, const std::wstring& path, const wchar_t* name, DWORD type, const void* data, DWORD bytes);
void SetText(HKEY root, const std::wstring& path, const std::wstring& text, const wchar_t* name = nullptr);

}  // namespace sumbrel_tests
