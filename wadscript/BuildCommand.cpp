#include "BuildCommand.h"

#include "common/CommandLine.h"
#include "common/ConsoleOutput.h"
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
#include "ui/GuardedCommand.h"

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
            return {kBuildUsage, {*hidden, texts.usage}};
    }
    if (arguments.size() != 3 || !IsBuildCommand(arguments))
        return {kBuildUsage, {texts.usage}};
    const std::wstring& folder = arguments[1];
    const std::wstring& wadPath = arguments[2];
    if (common::FileExists(folder))
        return {kBuildUsage, {common::FillText(texts.notAFolder, {folder}), texts.nothingWritten}};
    if (!common::FolderExists(folder))
        return {kBuildUsage, {common::FillText(texts.noFolder, {folder}), texts.nothingWritten}};
    const std::vector<WadSource> sources = PicturesInFolder(folder);
    if (sources.empty())
        return {kBuildRefused, {common::FillText(texts.noPictures, {folder}), texts.nothingWritten}};
    try {
        const WadBuildResult result =
            BuildWad(sources, wadPath, ReadLumpKind(programFolder, wad::LumpType::Miptex, language), language);
        return {kBuildWritten,
                {common::FillText(texts.built, {wadPath, common::CountText(texts.textures, sources.size(), language),
                                                std::to_wstring(result.converted), std::to_wstring(result.reused)})}};
    } catch (const std::exception& e) {
        CommandRun run{kBuildRefused, common::SplitLines(common::MessageOf(e))};
        run.lines.push_back(texts.nothingWritten);
        return run;
    }
}

int RunGuarded(const std::function<CommandRun()>& build, const std::function<void(const std::wstring&)>& print) {
    return ui::RunGuardedCommand(
        [&] {
            const CommandRun run = build();
            for (const std::wstring& line : run.lines)
                print(line);
            return run.exitCode;
        },
        print, kBuildRefused);
}

std::optional<int> RunCommandLine() {
    const std::vector<std::wstring> arguments = common::ProgramArguments();
    const bool extract = IsExtractCommand(arguments);
    if (!IsBuildCommand(arguments) && !extract)
        return std::nullopt;
    common::ConsoleOutput console;
    return RunGuarded(
        [&arguments, extract] {
            const std::wstring programPath = common::ProgramPath();
            const common::LanguageIndex language =
                common::FindLanguageIndex(programPath, common::FolderPart(programPath), L"Pelsant.ini");
            // The shared layers' refusals (a WAD that cannot be written) in the same language.
            common::SetMessageLanguage(language);
            return extract ? RunExtractCommand(arguments, language)
                           : RunBuildCommand(arguments, common::FolderPart(programPath), language);
        },
        [&console](const std::wstring& line) { console.line(line); });
}

}  // namespace wadscript
