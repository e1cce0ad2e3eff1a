#include "ExtractCommand.h"

#include "ExtractTexts.h"
#include "game/MapTexts.h"
#include "TextureFile.h"
#include "WadTexts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/TextFields.h"

namespace wadscript {
namespace {

CommandRun Written(std::vector<std::wstring> notes, const std::wstring& line) {
    notes.push_back(line);
    return {ui::kCommandDone, std::move(notes)};
}

CommandRun Run(const std::vector<std::wstring>& arguments, common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    const std::wstring& source = arguments[1];
    const std::wstring& target = arguments[2];
    const TextureFile file = OpenTextureFile(source, language);
    if (common::LowerLatin(arguments[0]) == L"/strip") {
        if (!file.map)
            throw common::Error(common::FillText(texts.notAMap, {source}));
        std::string stripped;
        try {
            stripped = bsp::StrippedBsp(*file.map);
        } catch (const bsp::BspError& e) {
            throw common::Error(game::MapFaultText(e, source, language));
        }
        common::WriteFileReplacing(target, stripped);
        const auto saved = static_cast<long long>(file.bytes.size()) - static_cast<long long>(stripped.size());
        return Written({}, WroteMapText(target, EmbeddedCount(file), saved, language));
    }
    if (!file.map && common::LowerLatin(target).ends_with(L".wad"))
        throw common::Error(common::FillText(texts.wadTargetOfWad, {target, source}));
    if (file.map && EmbeddedCount(file) == 0)
        throw common::Error(common::FillText(texts.noneEmbedded, {source}));
    if (file.map && common::LowerLatin(target).ends_with(L".wad")) {
        common::WriteFileReplacing(target, EmbeddedWad(file, language));
        return Written({}, WroteWadText(target, EmbeddedCount(file), source, language));
    }
    std::vector<size_t> all(file.textures.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const WrittenPictures pictures = WritePictures(file, all, target, false, language);
    if (pictures.written.empty()) {
        CommandRun run{ui::kCommandRefused, pictures.leftOut};
        run.lines.push_back(WadTextsFor(language).nothingWritten);
        return run;
    }
    return Written(pictures.leftOut, WrotePicturesText(pictures.written.size(), target, language));
}

}  // namespace

bool IsExtractCommand(const std::vector<std::wstring>& arguments) {
    return !arguments.empty() &&
           (common::LowerLatin(arguments[0]) == L"/extract" || common::LowerLatin(arguments[0]) == L"/strip");
}

CommandRun RunExtractCommand(const std::vector<std::wstring>& arguments, common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    const WadTexts& buildTexts = WadTextsFor(language);
    if (arguments.size() != 3 || !IsExtractCommand(arguments))
        return {ui::kCommandUsage, common::SplitLines(texts.usage)};
    if (!common::FileExists(arguments[1]))
        return {ui::kCommandUsage, {common::FillText(texts.noFile, {arguments[1]}), buildTexts.nothingWritten}};
    try {
        return Run(arguments, language);
    } catch (const std::exception& e) {
        return ui::RefusedBy(e, buildTexts.nothingWritten);
    }
}

}  // namespace wadscript
