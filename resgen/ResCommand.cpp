#include "ResCommand.h"

#include "ResRun.h"
#include "Texts.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"

namespace resgen {

bool IsCommand(const ui::Arguments& arguments) {
    return !arguments.empty() && common::LowerLatin(arguments[0]) == L"/res";
}

ui::CommandRun RunCommand(const ui::Arguments& arguments, common::LanguageIndex language) {
    const LanguageTexts& texts = common::RowFor(kTexts, language);
    if (arguments.size() < 2 || !IsCommand(arguments))
        return {ui::kCommandUsage, {texts.usage}};
    std::vector<std::wstring> maps;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::wstring& path = arguments[i];
        if (common::FolderExists(path)) {
            const std::vector<std::wstring> inFolder = MapsIn(path);
            if (inFolder.empty())
                return {ui::kCommandUsage, {common::FillText(texts.noMaps, {path})}};
            maps.insert(maps.end(), inFolder.begin(), inFolder.end());
        } else if (common::FileExists(path)) {
            maps.push_back(path);
        } else {
            return {ui::kCommandUsage, {common::FillText(texts.noSuchPath, {path}), texts.usage}};
        }
    }
    const ResRun run = GenerateRes(maps, language);
    ui::CommandRun result;
    for (const MapOutcome& outcome : run.maps) {
        result.lines.insert(result.lines.end(), outcome.lines.begin(), outcome.lines.end());
        if (!outcome.written)
            result.exitCode = ui::kCommandRefused;
    }
    return result;
}

std::optional<int> RunCommandLine(const std::wstring& programPath) {
    return ui::RunCommandLine(
        {.isCommand = IsCommand,
         .language =
             [&] { return common::FindLanguageIndex(programPath, common::FolderPart(programPath), L"Dorvik.ini"); },
         .run = RunCommand});
}

}  // namespace resgen
