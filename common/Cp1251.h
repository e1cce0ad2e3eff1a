#pragma once
// Windows-1251, the 8-bit code page of every file the suite reads and writes.
// Our own table, so that the conversion is the same on every system and in
// the native (non-Windows) fuzz builds.
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::wstring Cp1251ToWide(std::string_view bytes);
// Characters that Windows-1251 cannot hold become '?'. For names and keys
// that are only looked up; text that is stored goes through Cp1251Exact.
std::string WideToCp1251(std::wstring_view text);

// The first character of text that Windows-1251 cannot hold, if any (both
// halves of a surrogate pair).
std::optional<std::wstring> FirstNonCp1251(std::wstring_view text);
// text in Windows-1251, or Error naming the text, the character and the file
// it was meant for: stored text is never silently changed.
std::string Cp1251Exact(std::wstring_view text, std::wstring_view file);

wchar_t Cp1251Char(unsigned char byte);
// Case folding of one Windows-1251 byte: Latin and Cyrillic capitals to small.
unsigned char Cp1251Lower(unsigned char byte);

}  // namespace common
