#include "game/GameContent.h"

#include <windows.h>

#include <algorithm>

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/ScopedHandle.h"
#include "formats/pak/PakFile.h"

namespace game {
namespace {

std::vector<std::string> Pieces(std::string_view path) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view piece = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!piece.empty() && piece != ".")
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::string GamePathKey(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::wstring WidePath(std::string_view relative) {
    std::wstring wide = common::Cp1251ToWide(relative);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

std::string FallbackDir(std::string_view liblist) {
    size_t at = 0;
    while (at < liblist.size()) {
        const size_t end = std::min(liblist.find('\n', at), liblist.size());
        std::string_view line = liblist.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ')
            line.remove_prefix(1);
        if (GamePathKey(line.substr(0, 12)) != "fallback_dir")
            continue;
        line.remove_prefix(12);
        const size_t open = line.find('"');
        const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
        if (close != std::string_view::npos)
            return std::string(line.substr(open + 1, close - open - 1));
    }
    return {};
}

// One folder the game reads: its loose files, listed one folder at a time
// as they are asked for, and the files of its PAKs.
struct GameContent::Folder {
    std::wstring root;  // with a trailing backslash
    Origin origin;
    bool looseFiles = true;
    struct Pak {
        std::wstring file;
        std::unordered_map<std::string, pak::PakEntry> entries;  // by GamePathKey name
    };
    std::vector<Pak> paks;  // the highest number first, as later PAKs override earlier ones
    // By GamePathKey folder path ("" the root, "sound/ambience/"), the disk
    // names of what it holds by their GamePathKey name.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> listed;

    const std::unordered_map<std::string, std::string>& list(const std::string& lowerFolder,
                                                             const std::string& diskFolder) {
        const auto known = listed.find(lowerFolder);
        if (known != listed.end())
            return known->second;
        std::unordered_map<std::string, std::string>& names = listed[lowerFolder];
        WIN32_FIND_DATAW data;
        const common::ScopedFindHandle search(FindFirstFileExW((root + WidePath(diskFolder) + L"*").c_str(),
                                                               FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                                               FIND_FIRST_EX_LARGE_FETCH));
        if (!search)
            return names;
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            // A name the code page cannot hold is no name the game can ask for.
            if (common::FirstNonCp1251(name))
                continue;
            std::string bytes = common::WideToCp1251(name);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                bytes += '/';
            names.emplace(GamePathKey(bytes), bytes);
        } while (FindNextFileW(search.get(), &data));
        return names;
    }

    std::optional<std::string> loose(const std::vector<std::string>& pieces) {
        std::string lowerFolder, diskFolder;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool last = i + 1 == pieces.size();
            const std::string key = GamePathKey(pieces[i]) + (last ? "" : "/");
            const auto& names = list(lowerFolder, diskFolder);
            const auto hit = names.find(key);
            if (hit == names.end())
                return std::nullopt;
            lowerFolder += key;
            diskFolder += hit->second;
        }
        return diskFolder;
    }
};

GameContent::GameContent(const std::wstring& modFolder)
    : modFolder_(common::StripTrailingSeparators(modFolder) + L'\\') {
    const std::wstring base = common::StripTrailingSeparators(modFolder_);
    const std::wstring root = common::FolderPart(base);
    const std::wstring mod = common::NamePart(base);
    std::vector<std::pair<std::wstring, Origin>> roots = {
        {base, Origin::Mod}, {root + mod + L"_addon", Origin::Mod}, {root + mod + L"_downloads", Origin::Mod}};
    std::string fallback;
    if (const auto liblist = common::ReadFileBytes(modFolder_ + L"liblist.gam"))
        fallback = FallbackDir(*liblist);
    const std::wstring lowerMod = common::LowerLatin(mod);
    if (!fallback.empty() && common::LowerLatin(WidePath(fallback)) != lowerMod &&
        common::LowerLatin(WidePath(fallback)) != L"valve")
        roots.emplace_back(root + WidePath(fallback), Origin::Game);
    if (lowerMod != L"valve")
        roots.emplace_back(root + L"valve", Origin::Game);
    for (const auto& [path, origin] : roots) {
        if (!common::FolderExists(path))
            continue;
        auto folder = std::make_unique<Folder>();
        folder->root = path + L'\\';
        folder->origin = origin;
        // A map made in valve itself: the game's PAKs are what it installs.
        const bool gamePaks = origin == Origin::Mod && lowerMod == L"valve" && path == base;
        for (int n = 99; n >= 0; --n) {
            const std::wstring file = folder->root + L"pak" + std::to_wstring(n) + L".pak";
            auto reader = common::FileReader::open(file);
            if (!reader)
                continue;
            try {
                const std::uint64_t size = reader->state().size;
                std::string header(pak::kHeaderSize, '\0');
                header.resize(reader->read(header.data(), header.size()));
                const pak::DirectoryPlace place = pak::ParsePakHeader(header, size);
                reader->seek(place.offset);
                std::string directory(place.length, '\0');
                directory.resize(reader->read(directory.data(), directory.size()));
                Folder::Pak pak{file, {}};
                for (pak::PakEntry& entry : pak::ParsePakDirectory(directory, size))
                    pak.entries.emplace(GamePathKey(entry.name), std::move(entry));
                folder->paks.push_back(std::move(pak));
            } catch (const pak::PakError& e) {
                damaged_.push_back({file, std::to_string(static_cast<int>(e.fault()))});
            }
        }
        if (gamePaks) {
            // Its PAKs form a folder of their own, the game's, searched first.
            auto game = std::make_unique<Folder>();
            game->root = folder->root;
            game->origin = Origin::Game;
            game->paks = std::move(folder->paks);
            game->looseFiles = false;
            folders_.push_back(std::move(game));
        }
        folders_.push_back(std::move(folder));
    }
}

GameContent::~GameContent() = default;

std::optional<Found> GameContent::find(std::string_view relative) { return findIn(relative, false); }

std::optional<Found> GameContent::findInMod(std::string_view relative) { return findIn(relative, true); }

std::optional<Found> GameContent::findIn(std::string_view relative, bool modOnly) {
    const std::string lower = GamePathKey(relative);
    const std::vector<std::string> pieces = Pieces(lower);
    if (pieces.empty() || std::find(pieces.begin(), pieces.end(), "..") != pieces.end())
        return std::nullopt;
    std::string joined;
    for (const std::string& piece : pieces)
        joined += (joined.empty() ? "" : "/") + piece;
    for (const auto& folder : folders_) {
        if (modOnly && folder->origin != Origin::Mod)
            continue;
        for (const Folder::Pak& pak : folder->paks)
            if (const auto hit = pak.entries.find(joined); hit != pak.entries.end())
                return Found{GamePathKey(hit->second.name) == joined ? hit->second.name : joined,
                             folder->origin,
                             pak.file,
                             true,
                             hit->second.offset,
                             hit->second.size};
        if (!folder->looseFiles)
            continue;
        if (auto disk = folder->loose(pieces))
            return Found{*disk, folder->origin, folder->root + WidePath(*disk)};
    }
    return std::nullopt;
}

std::string GameContent::read(const Found& found) const {
    if (!found.inPak) {
        std::optional<std::string> bytes = common::ReadFileBytes(found.file);
        if (!bytes)
            throw common::FileNotFound(found.file);
        return std::move(*bytes);
    }
    return readPart(found, 0, found.size);
}

std::uint64_t GameContent::sizeOf(const Found& found) const {
    if (found.inPak)
        return found.size;
    auto reader = common::FileReader::open(found.file);
    if (!reader)
        throw common::FileNotFound(found.file);
    return reader->state().size;
}

std::string GameContent::readPart(const Found& found, std::uint64_t offset, size_t size) const {
    auto reader = common::FileReader::open(found.file);
    if (!reader)
        throw common::FileNotFound(found.file);
    if (found.inPak) {
        // Within the PAK's entry only.
        offset = std::min<std::uint64_t>(offset, found.size);
        size = static_cast<size_t>(std::min<std::uint64_t>(size, found.size - offset));
        offset += found.offset;
    }
    reader->seek(offset);
    std::string bytes(size, '\0');
    bytes.resize(reader->read(bytes.data(), bytes.size()));
    return bytes;
}

}  // namespace game
