#include "ResCommand.h"

#include "Package.h"
#include "ResRun.h"
#include "Texts.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"

namespace resgen {

namespace {

ui::CommandRun Package(const ui::Arguments& arguments, common::LanguageIndex language) {
    const LanguageTexts& texts = common::RowFor(kTexts, language);
    if (arguments.size() != 3)
        return {ui::kCommandUsage, {texts.usage}};
    if (!common::FileExists(arguments[1]))
        return {ui::kCommandUsage, {common::FillText(texts.noSuchPath, {arguments[1]}), texts.usage}};
    try {
        PackageResult result = WritePackage(arguments[1], arguments[2], language);
        return {result.written ? ui::kCommandDone : ui::kCommandRefused, std::move(result.lines)};
    } catch (const std::exception& e) {
        return ui::RefusedBy(e, common::FillText(texts.nothingWritten, {common::StemPart(arguments[1])}));
    }
}

}  // namespace

bool IsCommand(const ui::Arguments& arguments) {
    return !arguments.empty() &&
           (common::LowerLatin(arguments[0]) == L"/res" || common::LowerLatin(arguments[0]) == L"/package");
}

ui::CommandRun RunCommand(const ui::Arguments& arguments, common::LanguageIndex language) {
    const LanguageTexts& texts = common::RowFor(kTexts, language);
    if (arguments.size() < 2 || !IsCommand(arguments))
        return {ui::kCommandUsage, {texts.usage}};
    if (common::LowerLatin(arguments[0]) == L"/package")
        return Package(arguments, language);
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
