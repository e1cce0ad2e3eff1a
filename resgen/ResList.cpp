/*
 * Works out which files a map needs by asking game::GameContent for each path the map, its models
 * and its text files name. ListResources parses the BSP, then feeds one Collector in a fixed
 * order: WADs, sky, detail textures, overview, entity values. Collector::need is where the other
 * finds meet, except WADs, which go straight to add; it looks a path up, lists it and hands models
 * to model(), which calls need again for what they name. The shared set of lower-cased paths ends
 * that recursion and keeps a path from being handled twice. Faults past the map itself become
 * Problems, so the list still gets made.
 */
#include "ResList.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "formats/bsp/Entities.h"
#include "formats/mdl/MdlFile.h"
#include "formats/text/GameText.h"
#include "formats/wad/WadRead.h"
#include "game/MapTexts.h"

namespace resgen {
namespace {

// Folds A to Z only, so bytes above 127 keep their case: two names that differ just in the case of
// a Cyrillic letter stay different keys.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Gives paths one shape before they become keys or are looked up: "\models\a.mdl" becomes
// "models/a.mdl". Leading slashes go because paths here are relative to the mod folder.
std::string Slashed(std::string_view text) {
    std::string path(text);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    while (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    return path;
}

// The cast to unsigned char matters: where char is signed, Windows-1251 letters are negative and
// would be cut off as if they were blanks.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// Only text is folded, so end must be passed in lower case.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && Lower(text.substr(text.size() - end.size())) == end;
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 127)
            return false;
    return true;
}

// The files a key's value may name, by its extension; a sound is below sound/.
std::string ResourceOf(std::string_view value) {
    std::string path = Slashed(Trimmed(value));
    if (!path.empty() && path.front() == '*')
        return {};  // a brush model of the map itself, or a streamed sound's mark
    // Sound values are written relative to sound/, so "ambience\wind.wav" gives
    // "sound/ambience/wind.wav"; the kinds below already carry their folder and are returned as
    // they stand.
    if (EndsWith(path, ".wav"))
        return "sound/" + path;
    for (const char* kind : {".mdl", ".spr", ".tga", ".bmp"})
        if (EndsWith(path, kind))
            return path;
    return {};
}

// Gathers the result for one map. It holds content by reference, so the GameContent must outlive
// it, and it is meant for a single map: the paths seen and the sentences text are kept between
// calls.
class Collector {
public:
    Collector(game::GameContent& content, const std::string& mapPath) : content_(content), map_(Lower(mapPath)) {}

    // A file someone needs: listed when the mod has it, reported when no
    // folder has it (unless it is optional), followed when it is a model.
    std::optional<game::Found> need(const std::string& path, const std::string& who, bool optional = false) {
        // The key goes into seen_ before the lookup, so a missing file is reported once, under the
        // first one to name it, and a model that leads back to itself stops here. The map's own
        // path is turned away too.
        const std::string key = Lower(path);
        if (key == map_ || !seen_.insert(key).second)
            return std::nullopt;
        std::optional<game::Found> found = content_.find(path);
        if (!found) {
            if (!optional)
                result_.problems.push_back({Problem::Kind::Missing, path, who});
            return std::nullopt;
        }
        // Files the game installs are neither listed nor followed, so a stock model's sounds are
        // not looked into. The caller gets nullopt, the same answer as for a missing or already
        // seen file.
        if (found->origin == game::Origin::Game)
            return std::nullopt;
        // The path as found is listed, not the one asked for, which may differ in letter case.
        add(found->path);
        if (EndsWith(found->path, ".mdl"))
            model(*found);
        return found;
    }

    void add(const std::string& path) {
        if (!IsAscii(path))
            result_.problems.push_back({Problem::Kind::NotAscii, path, {}});
        result_.files.push_back(path);
    }

    void damaged(const std::string& file, const char* kind) {
        result_.problems.push_back({Problem::Kind::Damaged, file, kind});
    }

    // Sorts an entity value into a sentence or a file. "!ALARM" is a sentence name; a value with a
    // dot, such as "!a.wav", is treated as a file, and text that is neither is dropped silently.
    void value(std::string_view text, const std::string& who) {
        const std::string trimmed = Trimmed(text);
        if (trimmed.size() > 1 && trimmed.front() == '!' && trimmed.find('.') == std::string::npos)
            return sentence(trimmed.substr(1), who);
        if (const std::string path = ResourceOf(trimmed); !path.empty())
            need(path, who);
    }

    void sentence(const std::string& name, const std::string& who) {
        if (!sentences_) {
            // The text is set to empty before the read, so an absent or unreadable sentences.txt
            // is tried only once per map and reported at most once, however many sentences are
            // named.
            sentences_.emplace();
            if (const auto file = content_.findInMod("sound/sentences.txt")) {
                try {
                    *sentences_ = content_.read(*file);
                } catch (const common::Error&) {
                    damaged(file->path, kDetailKind);
                }
            }
        }
        for (const std::string& sound : gametext::SentenceSounds(*sentences_, name))
            need("sound/" + sound, who);
    }

    // Follows a model to its companion files and to what its animation events name. A model that
    // cannot be parsed is reported as damaged but stays listed, since need adds it before calling
    // this.
    void model(const game::Found& found) {
        mdl::Model read;
        try {
            read = mdl::ParseModel(content_.read(found));
        } catch (const mdl::MdlError&) {
            return damaged(found.path, kModelKind);
        } catch (const common::Error&) {
            return damaged(found.path, kModelKind);
        }
        // A sequence group file belongs to a main model, so nothing further is followed from it.
        if (read.sequenceGroupFile)
            return;
        // Cutting four characters relies on the path ending in ".mdl", which need checks before it
        // calls model.
        const std::string stem = found.path.substr(0, found.path.size() - 4);
        // A model without textures of its own keeps them in a second file: "models/a.mdl" asks for
        // "models/aT.mdl".
        if (read.textureCount == 0)
            need(stem + "T.mdl", found.path);
        // Group 0 is inside the main file, so the count starts at 1: for "models/a.mdl" with
        // groupCount 3 this asks for "models/a01.mdl" and "models/a02.mdl".
        for (size_t group = 1; group < read.groupCount; ++group) {
            char number[8];
            std::snprintf(number, sizeof number, "%02zu", group);
            need(stem + number + ".mdl", found.path);
        }
        for (const mdl::Sequence& sequence : read.sequences)
            for (const mdl::Event& event : sequence.events) {
                const std::string who = found.path + " event " + std::to_string(event.event);
                std::string options = Trimmed(event.options);
                const bool sound = std::find(std::begin(mdl::kSoundEvents), std::end(mdl::kSoundEvents), event.event) !=
                                   std::end(mdl::kSoundEvents);
                // The '*' mark comes off before the '!' test, so "*!ALARM" is still read as a
                // sentence and "*a.wav" as sound/a.wav.
                if (sound && !options.empty() && options.front() == '*')
                    options.erase(0, 1);
                if (sound && options.size() > 1 && options.front() == '!')
                    sentence(options.substr(1), who);
                else if (sound && !options.empty())
                    need("sound/" + Slashed(options), who);
                else if (EndsWith(options, ".spr"))
                    need(Slashed(options), who);
            }
    }

    MapResources& result() { return result_; }
    game::GameContent& content() { return content_; }

private:
    game::GameContent& content_;
    std::string map_;
    std::unordered_set<std::string> seen_;
    std::optional<std::string> sentences_;
    MapResources result_;
};

// The WADs of the key that hold a texture the map uses and does not embed,
// each texture from the first WAD holding it, as the game loads them.
void Wads(Collector& collector, std::string_view wadKey, const std::vector<bsp::MapTexture>& textures) {
    // Lower-cased names still looked for, each once. Every WAD read below takes away the names it
    // holds, so a texture counts for the first WAD that has it.
    std::vector<std::string> wanted;
    for (const bsp::MapTexture& texture : textures)
        if (!texture.embedded && std::find(wanted.begin(), wanted.end(), Lower(texture.name)) == wanted.end())
            wanted.push_back(Lower(texture.name));
    std::vector<std::string> unfound;
    size_t start = 0;
    // The loop ends early once nothing is wanted, so later WADs of the key are not even looked up.
    // For "a.wad;b.wad" (11 characters) start goes 0, 6, 12 and stops; an empty key gives one
    // empty name, which is skipped.
    while (start <= wadKey.size() && !wanted.empty()) {
        const size_t end = std::min(wadKey.find(';', start), wadKey.size());
        const std::string path = Slashed(Trimmed(wadKey.substr(start, end - start)));
        start = end + 1;
        // Only the file name counts, as the key often holds full paths from the mapper's disk:
        // "\games\mod\my.wad" is looked up as "my.wad".
        const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        if (name.empty())
            continue;
        const std::optional<game::Found> found = collector.content().find(name);
        if (!found) {
            unfound.push_back(name);
            continue;
        }
        std::vector<std::string> names;
        try {
            // The directory alone: a WAD's textures are not read.
            game::GameContent& content = collector.content();
            const std::uint64_t size = content.sizeOf(*found);
            const wad::DirectoryPlace place =
                wad::WadDirectoryPlace(content.readPart(*found, 0, wad::kHeaderSize), size);
            names = wad::WadLumpNames(content.readPart(*found, place.offset, static_cast<size_t>(place.size)));
        } catch (const wad::WadError&) {
            collector.damaged(found->path, kWadKind);
            continue;
        } catch (const common::Error&) {
            collector.damaged(found->path, kWadKind);
            continue;
        }
        std::unordered_set<std::string> held;
        for (const std::string& entry : names)
            held.insert(Lower(entry));
        const auto before = wanted.size();
        std::erase_if(wanted, [&](const std::string& texture) { return held.contains(texture); });
        // A WAD from elsewhere still takes its textures off the wanted list but is not listed
        // itself. A WAD named twice is added once, because the second time it has nothing left to
        // remove.
        if (wanted.size() < before && found->origin == game::Origin::Mod)
            collector.add(found->path);
    }
    for (const std::string& texture : wanted)
        collector.result().problems.push_back({Problem::Kind::MissingTexture, texture, {}});
    // An absent WAD matters only if some texture is still without a home; otherwise the map does
    // without it and no problem is raised.
    if (!wanted.empty())
        for (const std::string& name : unfound)
            collector.result().problems.push_back({Problem::Kind::Missing, name, "worldspawn wad"});
}

}  // namespace

std::wstring ModFolderOf(const std::wstring& mapPath) {
    // The separator must go before the second step up, or FolderPart would return the same folder
    // again: "C:\mod\maps\a.bsp" gives "C:\mod\maps\", then "C:\mod\".
    return common::FolderPart(common::StripTrailingSeparators(common::FolderPart(mapPath)));
}

MapResources ListResources(const std::wstring& mapPath, game::GameContent& content, common::LanguageIndex language) {
    const std::optional<std::string> bytes = common::ReadFileBytes(mapPath);
    if (!bytes)
        throw common::FileNotFound(mapPath);
    bsp::BspLayout layout;
    std::vector<bsp::Entity> entities;
    std::vector<bsp::MapTexture> textures;
    // Unlike the faults below, a map that cannot be parsed ends the run for this map: the parser's
    // error is turned into common::Error with a message in the chosen language.
    try {
        layout = bsp::ParseBsp(*bytes);
        entities = bsp::ParseEntities(layout.lump(bsp::kEntities));
        textures = bsp::MapTextures(layout);
    } catch (const bsp::BspError& e) {
        throw common::Error(game::MapFaultText(e, mapPath, language));
    }
    // Game paths are Windows-1251 bytes throughout, so the map's wide name is converted once here.
    const std::string stem = common::WideToCp1251(common::StemPart(mapPath));
    Collector collector(content, "maps/" + stem + ".bsp");
    // Stands in when the first entity is not worldspawn, so the wad and skyname lookups need no
    // special case. world must stay a reference to the list's element, since the loop below
    // compares addresses to recognise it.
    const bsp::Entity none;
    const bsp::Entity& world = !entities.empty() && Lower(entities[0].classname()) == "worldspawn" ? entities[0] : none;
    Wads(collector, world.value("wad"), textures);
    if (const std::string sky = Trimmed(world.value("skyname")); !sky.empty())
        for (const char* side : {"up", "dn", "lf", "rt", "ft", "bk"})
            collector.need("gfx/env/" + sky + side + ".tga", "worldspawn skyname");
    const std::string detailPath = "maps/" + stem + "_detail.txt";
    if (const auto detail = content.find(detailPath)) {
        // Its own lookup comes first because need returns nothing for a file the game installs,
        // and the pictures must be followed in that case too.
        collector.need(detailPath, {}, true);
        try {
            const gametext::DetailFile file = gametext::ParseDetailFile(content.read(*detail));
            for (const std::string& picture : file.pictures)
                collector.need("gfx/" + Slashed(picture) + ".tga", detail->path);
            if (!file.badLines.empty())
                collector.damaged(detail->path, kDetailKind);
        } catch (const common::Error&) {
            collector.damaged(detail->path, kDetailKind);
        }
    }
    // The .tga is asked for only when need did not newly list the .bmp. Overview files are
    // optional, so their absence raises no problem.
    if (!collector.need("overviews/" + stem + ".bmp", {}, true))
        collector.need("overviews/" + stem + ".tga", {}, true);
    collector.need("overviews/" + stem + ".txt", {}, true);
    for (const bsp::Entity& entity : entities) {
        const std::string classname(entity.classname());
        for (const auto& [key, value] : entity.keys) {
            // The two worldspawn keys were handled above; the same keys on another entity are
            // judged by their value like the rest.
            if (key == "classname" || (&entity == &world && (key == "wad" || key == "skyname")))
                continue;
            collector.value(value, std::string(classname).append(" ").append(key));
        }
    }
    for (const game::DamagedPak& pak : content.damagedPaks())
        collector.damaged(common::WideToCp1251(pak.file), kPakKind);
    // result() returns a reference, so without the move both vectors would be copied.
    return std::move(collector.result());
}

}  // namespace resgen
