#include "WadBuild.h"

#include <atomic>
#include <bit>
#include <map>
#include <optional>
#include <unordered_map>

#include "WadState.h"
#include "WadTexts.h"
#include "common/ContentHash.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/Utf8.h"
#include "common/WorkPool.h"
#include "imaging/Picture.h"
#include "imaging/PngFile.h"
#include "formats/wad/WadRead.h"
#include "textures/TextureLumps.h"
#include "textures/TextureNames.h"

namespace wadscript {
using namespace imaging;
using namespace textures;
using wad::LumpType;
using wad::WadLump;
namespace {

// Every field of the settings takes part in the recipe below; a field
// added to ConvertSettings must be added there too, or a lump made with
// other settings would be taken as it is.
static_assert(sizeof(ConvertSettings) == 28, "add the new setting to Recipe()");

std::string Number(std::uint64_t value) { return std::to_string(value); }

std::string Optional(const std::optional<Rgb>& colour) {
    return colour ? Number(colour->r) + "," + Number(colour->g) + "," + Number(colour->b) : "-";
}

// What a lump is made from besides the picture's bytes: its type, its kind
// and every setting (the dither strength by its bits, so it compares exactly).
std::string Recipe(LumpType type, TextureKind kind, const ConvertSettings& s) {
    return Number(static_cast<unsigned>(type)) + " " + Number(static_cast<unsigned>(kind)) + " " +
           Number(std::bit_cast<std::uint32_t>(s.dither)) + " " + std::to_string(s.alphaThreshold) + " " +
           Optional(s.keyColour) + " " + Optional(s.fogColour) + " " +
           (s.fogIntensity ? std::to_string(*s.fogIntensity) : "-") + " " + (s.blueSeeThrough ? "blue" : "-");
}

// The lumps of the WAD built before, by name, with what each was made from;
// empty unless the WAD on disk is the one the state file describes.
struct Previous {
    std::unordered_map<std::string, std::pair<StateEntry, WadLump>> lumps;
    std::string state;  // the state file as it was: not written again unchanged
};

Previous ReadPrevious(const std::wstring& wadPath) {
    try {
        const auto stateBytes = common::ReadFileBytes(WadStatePath(wadPath));
        const auto wad = stateBytes ? common::ReadFileBytes(wadPath) : std::nullopt;
        if (!wad)
            return {};
        std::optional<WadState> state = ParseWadState(*stateBytes);
        if (!state || state->fingerprint != WadFingerprint(*wad))
            return {};
        std::unordered_map<std::string, StateEntry> entries;
        for (StateEntry& entry : state->entries)
            entries[entry.name] = std::move(entry);
        Previous previous;
        previous.state = *stateBytes;
        for (WadLump& lump : wad::ParseWad(*wad)) {
            const auto entry = entries.find(lump.name);
            if (entry != entries.end()) {
                std::string name = lump.name;
                previous.lumps.emplace(std::move(name), std::make_pair(std::move(entry->second), std::move(lump)));
            }
        }
        return previous;
    } catch (const common::Error&) {
        // An unreadable or damaged WAD or state file only costs a full build.
        return {};
    } catch (const wad::WadError&) {
        return {};
    }
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring joined;
    for (const std::wstring& line : lines)
        joined += (joined.empty() ? L"" : L"\n") + line;
    return joined;
}

std::string Ascii(const std::wstring& name) { return std::string(name.begin(), name.end()); }

// What became of one source: its lump and state entry, or its problems.
struct Outcome {
    WadLump lump;
    StateEntry entry;
    bool reused = false;
    std::vector<std::wstring> problems;
};

// One source: its lump taken from the WAD built before when its picture's
// bytes and recipe are unchanged, else read and converted. Its problems are
// kept for the message; after any problem anywhere pictures are still read,
// to name every problem at once, but converting them would be wasted.
void Build(const WadSource& source, const std::wstring& wadPath, LumpType type, common::LanguageIndex language,
           const WadTexts& texts, Previous& previous, const std::atomic<bool>& anyProblem, Outcome& out) {
    const std::string name = Ascii(source.textureName);
    const TextureKind kind = KindOfTexture(source.textureName, wadPath);
    // The picture's bytes decide, never its size or time: a file copied
    // over with its time kept, or saved twice within one tick, is new.
    std::string bytes;
    try {
        bytes = ReadPictureFile(source.picturePath, language);
    } catch (const common::Error& e) {
        out.problems.push_back(e.message());
        return;
    }
    out.entry = {name, Recipe(type, kind, source.settings), common::ContentHash(bytes),
                 common::ToUtf8Replacing(source.picturePath)};
    const auto before = previous.lumps.find(name);
    if (before != previous.lumps.end() && before->second.first == out.entry && before->second.second.type == type) {
        out.lump = std::move(before->second.second);
        out.reused = true;
        return;
    }
    // The size from the header first: a picture far too large is refused
    // before its pixels take memory.
    try {
        const PictureSize size = MeasurePicture(bytes, source.picturePath, language);
        const std::wstring width = std::to_wstring(size.width), height = std::to_wstring(size.height);
        if (size.width > kMaxTextureSide || size.height > kMaxTextureSide) {
            out.problems.push_back(common::FillText(
                texts.tooLarge, {source.picturePath, width, height, std::to_wstring(kMaxTextureSide)}));
            return;
        }
        if (type == LumpType::Miptex && (size.width % 16 != 0 || size.height % 16 != 0)) {
            out.problems.push_back(common::FillText(texts.notMultipleOf16, {source.picturePath, width, height}));
            return;
        }
    } catch (const common::Error& e) {
        out.problems.push_back(e.message());
        return;
    }
    Picture picture;
    try {
        picture = DecodePicture(bytes, source.picturePath, language);
    } catch (const common::Error& e) {
        out.problems.push_back(e.message());
        return;
    }
    if (anyProblem)
        return;
    // An 8-bit picture (a texture taken out) keeps its indices and palette.
    const int levels = BuildLevels(type, picture.width, picture.height);
    const auto indexed = imaging::DecodeIndexed(bytes);
    bytes = {};
    std::optional<Texture8> texture = indexed ? ExactTexture(*indexed, kind, source.settings, levels) : std::nullopt;
    if (!texture)
        texture = ConvertPicture(picture, kind, source.settings, levels);
    try {
        out.lump = {
            name, type,
            type == LumpType::Miptex ? wad::MiptexLump(ToMiptex(name, *texture)) : wad::QpicLump(ToQpic(*texture))};
    } catch (const wad::WadError& e) {
        out.problems.push_back(WadFaultText(e, source.picturePath, language));
    }
}

}  // namespace

int BuildLevels(LumpType type, int width, int height) {
    return type == LumpType::Miptex && width % 16 == 0 && height % 16 == 0 ? 4 : 1;
}

std::wstring WadStatePath(const std::wstring& wadPath) { return wadPath + L".pelsant"; }

std::vector<std::wstring> CheckTextureNames(const std::vector<WadSource>& sources, common::LanguageIndex language) {
    const WadTexts& texts = WadTextsFor(language);
    std::vector<std::wstring> problems;
    std::map<std::wstring, size_t> firstOf;
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::wstring& picture = sources[i].picturePath;
        const std::wstring& name = sources[i].textureName;
        for (const NameProblem& problem : CheckTextureName(name)) {
            switch (problem.fault) {
            case NameFault::Empty: problems.push_back(common::FillText(texts.nameEmpty, {picture})); break;
            case NameFault::TooLong:
                problems.push_back(common::FillText(
                    texts.nameTooLong, {picture, name, common::CountText(texts.characters, name.size(), language)}));
                break;
            case NameFault::HasBlank: problems.push_back(common::FillText(texts.nameHasBlank, {picture, name})); break;
            case NameFault::HasOtherCharacter:
                problems.push_back(common::FillText(texts.nameHasOther, {picture, name, problem.detail}));
                break;
            }
        }
        const auto [first, added] = firstOf.emplace(common::LowerLatin(name), i);
        if (!added && !name.empty()) {
            const WadSource& other = sources[first->second];
            problems.push_back(
                common::FillText(texts.nameClash, {other.picturePath, picture, other.textureName, name}));
        }
    }
    return problems;
}

WadBuildResult BuildWad(const std::vector<WadSource>& sources, const std::wstring& wadPath, LumpType type,
                        common::LanguageIndex language, const BuildControl& control) {
    std::vector<std::wstring> problems = CheckTextureNames(sources, language);
    if (!problems.empty())
        throw common::Error(JoinLines(problems));
    const WadTexts& texts = WadTextsFor(language);
    Previous previous = ReadPrevious(wadPath);
    const auto cancelled = [&control] { return control.cancel && control.cancel->load(); };

    // The names are unique, so each source finds its own lump of the WAD
    // built before, and the sources may be worked on side by side.
    std::vector<Outcome> outcomes(sources.size());
    std::atomic<bool> anyProblem = false;
    std::atomic<int> done = 0;
    common::ParallelFor(sources.size(), [&](size_t i) {
        Outcome& out = outcomes[i];
        if (!cancelled())
            Build(sources[i], wadPath, type, language, texts, previous, anyProblem, out);
        if (!out.problems.empty())
            anyProblem = true;
        if (control.progress)
            control.progress(++done, static_cast<int>(sources.size()));
    });
    if (cancelled())
        return {.cancelled = true};

    WadBuildResult result;
    std::vector<WadLump> lumps;
    lumps.reserve(sources.size());
    WadState state;
    for (Outcome& out : outcomes) {
        problems.insert(problems.end(), out.problems.begin(), out.problems.end());
        (out.reused ? result.reused : result.converted) += 1;
        state.entries.push_back(std::move(out.entry));
        lumps.push_back(std::move(out.lump));
    }
    if (!problems.empty())
        throw common::Error(JoinLines(problems));

    std::string wad;
    try {
        wad = wad::WadBytes(lumps);
        if (control.keepOtherLumps) {
            if (const auto old = common::ReadFileBytes(wadPath))
                wad = wad::UpdatedWad(*old, lumps);
        }
    } catch (const wad::WadError& e) {
        throw common::Error(WadFaultText(e, wadPath, language));
    }
    state.fingerprint = WadFingerprint(wad);
    const std::string stateText = WadStateText(state);
    // The state names the WAD by its hash: a state that is the same as
    // before describes a WAD on disk that is the same bytes, which then
    // need no second write. The last moment to cancel: what follows is two
    // quick replaces.
    if (cancelled())
        return {.cancelled = true};
    if (stateText != previous.state) {
        common::WriteFileReplacing(wadPath, wad);
        common::WriteFileReplacing(WadStatePath(wadPath), stateText);
    }
    return result;
}

}  // namespace wadscript
