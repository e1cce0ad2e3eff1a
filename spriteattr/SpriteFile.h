#pragma once
// Sprite files on disk for Kestov: read with the faults worded in the
// message language, the type and texture format changed in place, written
// through the atomic replace.
#include <optional>
#include <string>

#include "formats/spr/SprFile.h"

namespace spriteattr {

// Throws common::Error naming the file and its fault (a missing file too).
spr::Sprite ReadSprite(const std::wstring& path);
// The words for a refused read, without the file.
std::wstring FaultText(const spr::ReadResult& read);

// The file with its type and/or texture format set; every other byte stays.
// Throws common::Error when it is no sprite the game loads or its pixels and
// palette do not suit the new format (nothing is then written). Returns the
// sprite as it now is.
spr::Sprite ChangeAttributes(const std::wstring& path, std::optional<spr::Type> type,
                             std::optional<spr::TextureFormat> format);

}  // namespace spriteattr
