#pragma once
// Windows-1251, the 8-bit code page of every file the suite reads and writes.
// Our own table, so that the conversion is the same on every system and in
// the native (non-Windows) fuzz builds.
#include <string>
#include <string_view>

namespace common {

std::wstring Cp1251ToWide(std::string_view bytes);
// Characters that Windows-1251 cannot hold become '?'.
std::string WideToCp1251(std::wstring_view text);

wchar_t Cp1251Char(unsigned char byte);
// Case folding of one Windows-1251 byte: Latin and Cyrillic capitals to small.
unsigned char Cp1251Lower(unsigned char byte);

}  // namespace common
