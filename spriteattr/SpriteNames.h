#pragma once
// The names of sprite types and texture formats on Kestov's command line
// and in its settings files: lower case, words joined by hyphens.
#include <optional>
#include <string>

#include "formats/spr/SprFile.h"

namespace spriteattr {

const wchar_t* TypeName(spr::Type type);
const wchar_t* FormatName(spr::TextureFormat format);
// Letter case is ignored; nothing for an unknown name.
std::optional<spr::Type> TypeNamed(const std::wstring& name);
std::optional<spr::TextureFormat> FormatNamed(const std::wstring& name);
// The names one after another, for a message: "parallel-upright, upright, ...".
std::wstring TypeNames();
std::wstring FormatNames();

}  // namespace spriteattr
