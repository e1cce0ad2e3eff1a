#pragma once
// The file a texture is taken out to is named after the texture; the names
// Windows refuses are written with %XX (the byte in hexadecimal), which
// /build and a drop read back to the same texture name. See README, "Taking
// textures out".
#include <string>
#include <string_view>

namespace wadscript {

// The file name without its extension for a texture name as the WAD or map
// stores it (Windows-1251 bytes). Written as %XX: '%' itself, control
// characters, < > : " / \ | ? *, the byte 0x98 (no character in
// Windows-1251), a dot or blank at the end, and the first letter of a name
// Windows keeps for a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9).
std::wstring TextureFileStem(std::string_view name);

// The texture name a picture file gives: its name without the extension,
// with each %XX (two hexadecimal digits) read as that byte.
std::wstring TextureNameOfStem(std::wstring_view stem);

}  // namespace wadscript
