#pragma once
// The suite's file type registrations below the registry's class root: for
// each of BSP, MDL, PAK, SPR and WAD an extension key that names a class key
// "MRLKA.<TYPE>" with a description, an icon and the shell verbs that start
// the outside tools in the program folder. Nothing here knows about windows.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace assoc {

// The PAK program whose verb becomes the default verb "open".
enum class PakProgram { PakExplorer, PakScape, Wally };

struct AssociationChoice {
    bool BSP = false;
    bool MDL = false;
    bool PAK = false;
    bool SPR = false;
    bool WAD = false;
    PakProgram PakDefault = PakProgram::PakExplorer;  // read only with PAK
};

// One key below the class root and the text of its unnamed value.
struct RegistryEntry {
    std::wstring key;
    std::wstring value;
};

enum class FileType { BSP, MDL, PAK, SPR, WAD };
inline constexpr FileType kFileTypes[] = {FileType::BSP, FileType::MDL, FileType::PAK, FileType::SPR, FileType::WAD};

// "MRLKA.BSP" ... and ".bsp" ...
std::wstring ClassKeyName(FileType type);
std::wstring ExtensionKeyName(FileType type);

// Every entry of one type in the order it is written: the extension key, the
// class key, its icon, then the verbs. programFolder ends in a backslash.
// The BSP verb "Create RES file" starts programFolder's resgen.exe where it
// is, else "Dorvik.exe /res" on the map.
std::vector<RegistryEntry> RegistrationEntries(FileType type, const std::wstring& programFolder, PakProgram pakDefault);

// For every chosen type: deletes its class key with everything below it and
// writes its entries afresh. Throws common::Error("Failed to set data for ''"
// with the key's path and the system's reason) at the first key that cannot
// be written; what was written before stays.
void ApplyAssociations(HKEY classRoot, const std::wstring& programFolder, const AssociationChoice& choice);

// Deletes the five class keys, then each extension key whose unnamed value
// still names the suite's class exactly (letter case included). Throws
// common::Error("Invalid data type for ''" with the key's path and the
// value's type) when an extension key's value is not text; the removal ends
// there.
void RemoveAllAssociations(HKEY classRoot);

}  // namespace assoc
