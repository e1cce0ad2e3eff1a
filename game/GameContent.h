#pragma once
// The game's content as a mod sees it: which folders the game reads for a
// mod, in order (the mod, <mod>_addon, <mod>_downloads, then the mod's
// fallback_dir from liblist.gam and the game's own folder valve), each with
// its loose files and its PAK files; and which of them the game installs
// (the fallback and valve), so that a map's list of downloads leaves those
// out. Names compare as the game compares them (A-Z without case); a file
// found keeps the letter case it has on disk or in its PAK.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

enum class Origin {
    Mod,   // the mod's own folders: players download it
    Game,  // the fallback or valve: every player has it
};

struct Found {
    std::string path;  // relative to its folder, forward slashes, letter case as stored
    Origin origin = Origin::Mod;
    std::wstring file;  // the loose file, or the PAK that holds it
    bool inPak = false;
    std::uint32_t offset = 0;  // in the PAK
    std::uint32_t size = 0;
};

// A PAK that could not be read: its files are not seen.
struct DamagedPak {
    std::wstring file;
    std::string fault;  // the reader's reason, for the program to word
};

class GameContent {
public:
    // modFolder: the mod's folder (the one that holds maps\), with or
    // without a trailing backslash; its parent holds valve.
    explicit GameContent(const std::wstring& modFolder);
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    const std::wstring& modFolder() const { return modFolder_; }
    // relative: bytes of the game's names (Windows-1251), '/' or '\'.
    std::optional<Found> find(std::string_view relative);
    // Only the mod's own folders (the mod's sentences, say).
    std::optional<Found> findInMod(std::string_view relative);
    // The bytes of a file found; throws common::Error naming it.
    std::string read(const Found& found) const;
    // Its size, and up to size of its bytes from offset (fewer at its end).
    std::uint64_t sizeOf(const Found& found) const;
    std::string readPart(const Found& found, std::uint64_t offset, size_t size) const;
    const std::vector<DamagedPak>& damagedPaks() const { return damaged_; }

private:
    struct Folder;
    std::optional<Found> findIn(std::string_view relative, bool modOnly);

    std::wstring modFolder_;
    std::vector<std::unique_ptr<Folder>> folders_;
    std::vector<DamagedPak> damaged_;
};

// The mod's fallback_dir of its liblist.gam (bytes of the value), or empty.
std::string FallbackDir(std::string_view liblist);

// A game path as the game compares it: letter case of A-Z folded, "\\" as
// "/" (the engine and its servers take either separator).
std::string GamePathKey(std::string_view path);

// A game name made a wide path piece (Windows-1251 bytes, '/' made '\').
std::wstring WidePath(std::string_view relative);

}  // namespace game
