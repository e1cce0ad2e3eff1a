/*
 * Turns a folder of pictures into sprites and sprites back into pictures, gathering finished files
 * in memory as Pending items and writing them at the end. A build groups picture names into plans,
 * hashes each plan's picture bytes and settings, and compares that with the state file and the
 * sprite on disk to decide what to build. Extraction and saving share PictureNames, so names
 * announced beforehand match those written. Names are compared in small letters throughout, since
 * Windows file names normally ignore case.
 */
#include "SpriteFolder.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <optional>

#include "SpriteBuild.h"
#include "SpriteFile.h"
#include "SpriteSettings.h"
#include "SpriteState.h"
#include "Texts.h"
#include "common/ContentHash.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/ScopedHandle.h"
#include "common/SharedTexts.h"
#include "common/Utf8.h"
#include "imaging/Animation.h"
#include "imaging/PngFile.h"

namespace spriteattr {
namespace {

std::wstring WithoutExtension(const std::wstring& name) {
    // Only the last dot counts: "a.b.png" gives "a.b", while a name whose only dot comes first,
    // such as ".png", stays whole.
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
    // An empty folder adds no backslash, which would otherwise turn a relative name into one at
    // the drive's root.
    return folder.empty() || folder.back() == L'\\' || folder.back() == L'/' ? folder + name : folder + L'\\' + name;
}

// Lowers A to Z only. The bytes of longer UTF-8 characters are all 0x80 or above, so they pass
// through unharmed.
std::string KeyOf(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return key;
}

// The state of the build before; an unreadable or damaged state file only
// costs building every sprite again (and writing those that differ).
struct Previous {
    SpriteState entries;
    std::string text;  // the file as it was: not written again unchanged
};

Previous ReadPrevious(const std::wstring& stateFile) {
    try {
        std::optional<std::string> text = common::ReadFileBytes(stateFile);
        std::optional<SpriteState> state = text ? ParseSpriteState(*text) : std::nullopt;
        // A missing file and one that does not parse end alike: no entries and empty text, so no
        // sprite counts as already built.
        if (!state)
            return {};
        return {std::move(*state), std::move(*text)};
    } catch (const common::Error&) {
        return {};
    }
}

void MakeFolder(const std::wstring& folder) {
    // CreateDirectoryW makes just the last folder of the path; its parent must already exist.
    if (!common::FolderExists(folder) && !CreateDirectoryW(folder.c_str(), nullptr))
        common::ThrowLastError(folder);
}

// A file complete in memory, waiting until everything else has been made too.
struct Pending {
    std::wstring path;
    std::string bytes;
};

// Writes in list order. BuildFolder puts the state file last, so if a write throws, the old state
// remains and sprites already replaced fail its hash check and are looked at again next time.
void WriteAll(const std::vector<Pending>& files) {
    for (const Pending& file : files)
        common::WriteFileReplacing(file.path, file.bytes);
}

// base: the path of the pictures without ".png": base.png for a sheet or a
// single picture, else base_1.png, base_2.png ...
std::vector<std::wstring> PictureNames(const spr::Sprite& sprite, const std::wstring& base, bool asSheet) {
    // The count must agree with what SpritePictures returns, as PicturesOf pairs names and
    // pictures by index.
    const size_t count = spr::PictureCount(sprite);
    if (asSheet || count == 1)
        return {base + L".png"};
    std::vector<std::wstring> names;
    for (size_t n = 0; n < count; ++n)
        names.push_back(base + L"_" + std::to_wstring(n + 1) + L".png");
    return names;
}

void PicturesOf(const spr::Sprite& sprite, const std::wstring& base, bool asSheet, std::vector<Pending>& pending) {
    const std::vector<std::wstring> names = PictureNames(sprite, base, asSheet);
    if (asSheet) {
        pending.push_back({names[0], imaging::EncodePng(SpriteSheet(sprite, names[0]))});
        return;
    }
    const std::vector<imaging::IndexedPicture> pictures = SpritePictures(sprite);
    for (size_t n = 0; n < pictures.size(); ++n)
        pending.push_back({names[n], imaging::EncodePng(pictures[n])});
}

std::wstring PictureBase(const std::wstring& picturePath) { return common::ChangeExtension(picturePath, L""); }

}  // namespace

bool IsSpriteExtension(const std::wstring& extension) { return common::LowerLatin(extension) == L".spr"; }
bool IsPictureFile(const std::wstring& extension) { return imaging::IsPictureExtension(common::LowerLatin(extension)); }

std::vector<std::wstring> FilesIn(const std::wstring& folder, bool (*wanted)(const std::wstring& extension)) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const common::ScopedFindHandle search(
        FindFirstFileExW(InFolder(folder, L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
    // A folder that cannot be searched gives an empty list, the same as a folder without matching
    // files.
    if (!search)
        return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && wanted(common::ExtensionPart(found.cFileName)))
            names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    // The order FindNextFileW gives depends on the file system; sorting makes plans and messages
    // repeatable.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return common::LowerLatin(a) < common::LowerLatin(b);
    });
    return names;
}

std::vector<SpritePlan> PlanSprites(const std::vector<std::wstring>& pictureNames) {
    struct Numbered {
        std::wstring file;
        unsigned long long number;
    };
    std::map<std::wstring, std::pair<std::wstring, std::vector<Numbered>>> sequences;  // by the name in small letters
    std::vector<std::wstring> singles;
    for (const std::wstring& file : pictureNames) {
        const std::wstring name = WithoutExtension(file);
        // The position where the closing digits begin: "fire_01" gives 5. For a name of digits
        // alone, find_last_not_of returns npos, and adding 1 wraps it to 0.
        const size_t digits = name.find_last_not_of(L"0123456789") + 1;
        // Names that are all digits, have no number at the end, or have more than nine closing
        // digits stand alone. The limit also keeps std::stoull from overflowing.
        if (digits == 0 || digits == name.size() || name.size() - digits > 9) {
            singles.push_back(file);
            continue;
        }
        std::wstring stem = name.substr(0, digits);
        // Drops one separator, so "fire_1" and "fire2" share the stem "fire". A stem that is just
        // "_" is kept, as it would otherwise be empty.
        if (stem.size() > 1 && (stem.back() == L'_' || stem.back() == L'-' || stem.back() == L' '))
            stem.pop_back();
        // The key ignores case, while the sprite takes the spelling of the first file met. Stems
        // are never empty here, so an empty shown means a new sequence.
        auto& [shown, members] = sequences[common::LowerLatin(stem)];
        if (shown.empty())
            shown = stem;
        members.push_back({file, std::stoull(name.substr(digits))});
    }
    std::vector<SpritePlan> plans;
    for (auto& [key, sequence] : sequences) {
        auto& [stem, members] = sequence;
        // A lone numbered picture is no sequence and keeps its number: "fire1.png" by itself makes
        // "fire1".
        if (members.size() == 1) {
            singles.push_back(members[0].file);
            continue;
        }
        // Sorted by value, so 2 comes before 10. Equal numbers, such as fire1 and fire01, both
        // stay, in the order they were given.
        std::stable_sort(members.begin(), members.end(),
                         [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
        SpritePlan& plan = plans.emplace_back(SpritePlan{stem, {}});
        for (const Numbered& member : members)
            plan.pictures.push_back(member.file);
    }
    for (const std::wstring& file : singles)
        plans.push_back({WithoutExtension(file), {file}});
    // Besides giving a steady order, this puts plans of the same name next to each other, which
    // BuildFolder's check for clashes relies on.
    std::sort(plans.begin(), plans.end(), [](const SpritePlan& a, const SpritePlan& b) {
        return common::LowerLatin(a.name) < common::LowerLatin(b.name);
    });
    return plans;
}

FolderBuild BuildFolder(const std::wstring& picturesFolder, const std::wstring& spritesFolder) {
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    const common::LanguageIndex language = common::MessageLanguage();
    const std::vector<SpritePlan> plans = PlanSprites(FilesIn(picturesFolder, IsPictureFile));
    // Comparing neighbours is enough because the plans are sorted. A clash arises when "fire.png"
    // lies beside "fire1.png" and "fire2.png": both plans are named "fire".
    for (size_t i = 1; i < plans.size(); ++i)
        if (common::LowerLatin(plans[i - 1].name) == common::LowerLatin(plans[i].name))
            throw common::Error(common::FillText(
                texts.sameSprite, {plans[i - 1].pictures[0], plans[i].pictures[0], plans[i].name + L".spr"}));
    const std::wstring settingsFile = InFolder(picturesFolder, kSettingsFileName);
    const std::wstring stateFile = InFolder(spritesFolder, kStateFileName);
    const Previous previous = ReadPrevious(stateFile);
    // Starts as the last build's entries; sprites built below replace theirs.
    std::map<std::string, SpriteStateEntry> state;  // by the name in small letters
    for (const SpriteStateEntry& entry : previous.entries)
        state[KeyOf(entry.name)] = entry;

    FolderBuild result;
    std::vector<Pending> pending;
    for (const SpritePlan& plan : plans) {
        ++result.sprites;
        const std::wstring fileName = plan.name + L".spr";
        const std::wstring target = InFolder(spritesFolder, fileName);
        const SpriteSettings settings = ReadSpriteSettings(settingsFile, plan.name);
        // The pictures' bytes and the settings decide, never a file's time.
        std::vector<std::string> bytes;
        // Names are hashed along with contents, in the order of the plan's pictures.
        std::vector<PictureInput> inputs;
        for (const std::wstring& picture : plan.pictures) {
            bytes.push_back(imaging::ReadPictureFile(InFolder(picturesFolder, picture), language));
            inputs.push_back({common::ToUtf8Replacing(common::LowerLatin(picture)), common::ContentHash(bytes.back())});
        }
        // The size and hash stay 0 until the sprite is built; an entry skipped as unchanged is
        // dropped, and the old one stays in the map.
        SpriteStateEntry entry{common::ToUtf8Replacing(fileName), InputsHash(SettingsRecipe(settings), inputs), 0, 0};
        const std::optional<std::string> onDisk = common::ReadFileBytes(target);
        const auto before = state.find(KeyOf(entry.name));
        // A sprite is skipped only if its inputs match and the file on disk is still the one
        // recorded. The size is compared before the hash, which saves hashing a file of another
        // length.
        if (onDisk && before != state.end() && before->second.inputs == entry.inputs &&
            before->second.spriteSize == onDisk->size() && before->second.spriteHash == common::ContentHash(*onDisk)) {
            ++result.unchanged;
            continue;
        }
        std::vector<SpriteSource> sources;
        for (size_t i = 0; i < plan.pictures.size(); ++i) {
            const std::wstring path = InFolder(picturesFolder, plan.pictures[i]);
            // Decodes the same bytes that were hashed rather than reading the file again, so the
            // entry describes exactly what was built.
            sources.push_back({path, imaging::DecodeAnimation(bytes[i], path, language)});
        }
        std::string sprite = spr::SpriteBytes(BuildSprite(sources, settings, fileName));
        entry.spriteSize = sprite.size();
        entry.spriteHash = common::ContentHash(sprite);
        // Recorded before the comparison with the disk, so a sprite that comes out identical from
        // new inputs can be skipped next time.
        state[KeyOf(entry.name)] = entry;
        // A missing file leaves onDisk empty, which equals no sprite, so the sprite is then
        // written.
        if (onDisk == sprite) {
            ++result.unchanged;
            continue;
        }
        pending.push_back({target, std::move(sprite)});
    }
    // Sprites of other picture folders built into the same folder keep
    // their lines.
    SpriteState entries;
    // The map hands entries out in key order, so the same entries give the same text and the
    // comparison below is meaningful.
    for (auto& [key, entry] : state)
        entries.push_back(std::move(entry));
    const std::string stateText = SpriteStateText(entries);
    if (stateText != previous.text)
        pending.push_back({stateFile, stateText});
    if (!pending.empty())
        MakeFolder(spritesFolder);
    WriteAll(pending);
    // The state file is not a sprite and is taken off the count: three sprites and the state file
    // make 4 - 1 = 3.
    result.written = static_cast<int>(pending.size()) - (stateText != previous.text ? 1 : 0);
    return result;
}

int ExtractSprites(const std::wstring& spriteOrFolder, const std::wstring& picturesFolder, bool asSheet) {
    std::vector<std::wstring> sprites;
    if (common::FolderExists(spriteOrFolder)) {
        for (const std::wstring& name : FilesIn(spriteOrFolder, IsSpriteExtension))
            sprites.push_back(InFolder(spriteOrFolder, name));
    } else {
        sprites.push_back(spriteOrFolder);
    }
    std::vector<Pending> pending;
    std::map<std::wstring, std::wstring> writers;  // each picture (in small letters) by the sprite it comes from
    for (const std::wstring& path : sprites) {
        const spr::Sprite sprite = ReadSprite(path);
        const std::wstring base = InFolder(picturesFolder, WithoutExtension(common::NamePart(path)));
        for (const std::wstring& picture : PictureNames(sprite, base, asSheet)) {
            // emplace leaves an existing entry alone, so on a clash other still holds the sprite
            // that claimed the picture first.
            const auto [other, added] = writers.emplace(common::LowerLatin(picture), path);
            if (!added)
                throw common::Error(
                    common::FillText(common::InMessageLanguage(kTexts).samePicture, {other->second, path, picture}));
        }
        PicturesOf(sprite, base, asSheet, pending);
    }
    // Reached after all sprites were read and their pictures encoded, so an error above does not
    // even leave a new folder behind.
    MakeFolder(picturesFolder);
    WriteAll(pending);
    return static_cast<int>(pending.size());
}

// Has to be given the same sprite, path and asSheet as SavePictures for the two to agree.
std::vector<std::wstring> PictureFiles(const spr::Sprite& sprite, const std::wstring& picturePath, bool asSheet) {
    return PictureNames(sprite, PictureBase(picturePath), asSheet);
}

// Encodes all pictures before writing the first. Unlike ExtractSprites it does not make the
// folder.
int SavePictures(const spr::Sprite& sprite, const std::wstring& picturePath, bool asSheet) {
    std::vector<Pending> pending;
    PicturesOf(sprite, PictureBase(picturePath), asSheet, pending);
    WriteAll(pending);
    return static_cast<int>(pending.size());
}

}  // namespace spriteattr
