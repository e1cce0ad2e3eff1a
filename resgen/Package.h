#pragma once
// A map's package for a download site: a zip with maps/<map>.bsp,
// maps/<map>.res and every file of the map's RES list by its path, byte for
// byte (read loose or out of the mod's PAKs), written through the atomic
// replace. Refused, nothing written, while a file the map needs is missing.
#include <string>
#include <vector>

#include "common/LanguageIndex.h"

namespace resgen {

struct PackageResult {
    bool written = false;
    size_t files = 0;                 // in the archive
    std::vector<std::wstring> lines;  // problems, then what was written or why not
};

PackageResult WritePackage(const std::wstring& mapPath, const std::wstring& zipPath, common::LanguageIndex language);

}  // namespace resgen
