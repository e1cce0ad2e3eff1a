#include "BuildCommand.h"

#include "common/CommandLine.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "common/ProgramFolder.h"
#include "common/TextFields.h"
#include "ExtractCommand.h"
#include "LumpKind.h"
#include "PictureFolder.h"
#include "common/SharedTexts.h"
#include "WadTexts.h"

namespace wadscript {
using namespace imaging;
bool IsBuildCommand(const std::vector<std::wstring>& arguments) {
    return !arguments.empty() && common::LowerLatin(arguments[0]) == L"/build";
}

std::vector<WadSource> PicturesInFolder(const std::wstring& folder) {
    std::vector<WadSource> sources;
    for (std::wstring& path : PictureFilesIn(folder)) {
        std::wstring name = TextureNameOfFile(path);
        sources.push_back({.picturePath = std::move(path), .textureName = std::move(name)});
    }
    return sources;
}

CommandRun RunBuildCommand(const std::vector<std::wstring>& arguments, const std::wstring& programFolder,
                           common::LanguageIndex language) {
    const WadTexts& texts = WadTextsFor(language);
    if (arguments.size() == 2 && IsBuildCommand(arguments)) {
        if (const auto hidden = common::HiddenQuote(arguments[1], language))
            return {ui::kCommandUsage, {*hidden, texts.usage}};
    }
    if (arguments.size() != 3 || !IsBuildCommand(arguments))
        return {ui::kCommandUsage, {texts.usage}};
    const std::wstring& folder = arguments[1];
    const std::wstring& wadPath = arguments[2];
    if (common::FileExists(folder))
        return {ui::kCommandUsage, {common::FillText(texts.notAFolder, {folder}), texts.nothingWritten}};
    if (!common::FolderExists(folder))
        return {ui::kCommandUsage, {common::FillText(texts.noFolder, {folder}), texts.nothingWritten}};
    const std::vector<WadSource> sources = PicturesInFolder(folder);
    if (sources.empty())
        return {ui::kCommandRefused, {common::FillText(texts.noPictures, {folder}), texts.nothingWritten}};
    try {
        const WadBuildResult result =
            BuildWad(sources, wadPath, ReadLumpKind(programFolder, wad::LumpType::Miptex, language), language);
        return {ui::kCommandDone,
                {common::FillText(texts.built, {wadPath, common::CountText(texts.textures, sources.size(), language),
                                                std::to_wstring(result.converted), std::to_wstring(result.reused)})}};
    } catch (const std::exception& e) {
        return ui::RefusedBy(e, texts.nothingWritten);
    }
}

std::optional<int> RunCommandLine() {
    return ui::RunCommandLine(
        {.isCommand =
             [](const ui::Arguments& arguments) { return IsBuildCommand(arguments) || IsExtractCommand(arguments); },
         .language =
             [] {
                 const std::wstring programPath = common::ProgramPath();
                 return common::FindLanguageIndex(programPath, common::FolderPart(programPath), L"Pelsant.ini");
             },
         .run =
             [](const ui::Arguments& arguments, common::LanguageIndex language) {
                 return IsExtractCommand(arguments)
                            ? RunExtractCommand(arguments, language)
                            : RunBuildCommand(arguments, common::FolderPart(common::ProgramPath()), language);
             }});
}

}  // namespace wadscript
