#pragma once
// What a map's RES file lists: every file a player needs to see the map as
// its author did that the game does not install, found where the game looks
// (game::GameContent), by its path below the mod folder with the letter case
// it has on disk. The map's WADs (only those that hold a texture it uses
// and does not embed), its sky, detail textures and overview, every file an
// entity key names (judged by the value: a file of a resource kind), the
// sounds of the mod's own sentences, and for each model its texture file,
// its sequence groups and the sounds and sprites its animations name.
#include <string>
#include <vector>

#include "common/LanguageIndex.h"
#include "game/GameContent.h"

namespace resgen {

struct Problem {
    enum class Kind {
        Missing,         // file: the path named, who: what names it
        MissingTexture,  // file: the texture, in no WAD of the map and not embedded
        NotAscii,        // file: a name the game's downloads may not carry; still listed
        Damaged,         // file: the file that could not be read, who: what it is
    };
    Kind kind = Kind::Missing;
    std::string file;  // the game's bytes (Windows-1251), forward slashes
    std::string who;   // "<classname> <key>", "<model> event <number>", a file
};

struct MapResources {
    std::vector<std::string> files;  // in the order found, each once
    std::vector<Problem> problems;
};

// Kinds of Problem::who for a damaged file.
inline constexpr const char* kWadKind = "wad";
inline constexpr const char* kModelKind = "mdl";
inline constexpr const char* kPakKind = "pak";
inline constexpr const char* kDetailKind = "detail";

// Throws common::Error naming the map and its fault in the language when
// the map cannot be read; everything else is a Problem.
MapResources ListResources(const std::wstring& mapPath, game::GameContent& content, common::LanguageIndex language);

// The mod folder of a map: the parent of the folder that holds it.
std::wstring ModFolderOf(const std::wstring& mapPath);

}  // namespace resgen
