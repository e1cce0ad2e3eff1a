#pragma once
// The few registry operations the registrations need, on keys below a root
// key. Each opens its key for the one operation and closes it at once.
#include <windows.h>

#include <string>

namespace assoc {

// How the messages name root: the registrations always go below the class
// root (tests hand in a stand-in key for it).
inline constexpr wchar_t kClassRootName[] = L"HKEY_CLASSES_ROOT";

// Deletes the key and everything below it: each sub-key first, the same way,
// from the last enumerated one to the first. A missing key, or one that
// cannot be deleted, is passed over.
void DeleteKeyTree(HKEY root, const std::wstring& path);

// Creates the key path (every missing level, non-volatile) or opens it, sets
// its unnamed value to text (REG_SZ with its terminating zero) and closes it.
// Throws common::Error("Failed to set data for ''" of "HKEY_CLASSES_ROOT\<path>": <system text>).
void WriteDefaultValue(HKEY root, const std::wstring& path, const std::wstring& text);

// The unnamed value of an existing key as text; a missing key or value reads
// as empty text. Throws common::Error("Invalid data type for ''" of
// "HKEY_CLASSES_ROOT\<path>": ...) naming the value's type when it is neither REG_SZ
// nor REG_EXPAND_SZ.
std::wstring ReadDefaultValue(HKEY root, const std::wstring& path);

}  // namespace assoc
