/*
 * Turns a command line into one call of the code that builds, extracts or changes sprites, and
 * wraps the outcome as an exit code with its text lines. The first argument picks the command, and
 * that command checks its argument count and what it can tell of the values before it calls the
 * code that writes. Wrong arguments come back with the usage text; an empty folder, an unknown
 * name or a thrown exception comes back as a refusal that says nothing was written.
 */
#include "Commands.h"

#include "SpriteFile.h"
#include "SpriteFolder.h"
#include "SpriteNames.h"
#include "Texts.h"
#include "common/CommandLine.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/SdkConfig.h"
#include "common/SharedTexts.h"
#include "common/TextFields.h"

namespace spriteattr {
namespace {

// The problem, when there is one, goes before the usage text, so it is the first line read.
CommandRun Usage(const std::wstring& problem = {}) {
    CommandRun run{kCommandUsage, {}};
    if (!problem.empty())
        run.lines.push_back(problem);
    run.lines.push_back(common::InMessageLanguage(kTexts).usage);
    return run;
}

CommandRun Build(const std::vector<std::wstring>& arguments, const LanguageTexts& texts) {
    if (arguments.size() != 3)
        return Usage();
    if (!common::FolderExists(arguments[1]))
        return Usage(common::FillText(texts.noFolder, {arguments[1]}));
    // Asked before BuildFolder runs, so that a folder without pictures is a refusal and not a
    // finished build of 0 sprites.
    if (FilesIn(arguments[1], IsPictureFile).empty())
        return {kCommandRefused, {common::FillText(texts.noPictures, {arguments[1]}), texts.nothingWritten}};
    const FolderBuild build = BuildFolder(arguments[1], arguments[2]);
    return {kCommandDone,
            {common::FillText(texts.buildSummary, {common::CountText(texts.spriteCount, build.sprites),
                                                   std::to_wstring(build.written), std::to_wstring(build.unchanged)})}};
}

CommandRun Extract(const std::vector<std::wstring>& arguments, const LanguageTexts& texts) {
    if (arguments.size() != 3)
        return Usage();
    const std::wstring& from = arguments[1];
    // Only a folder can be found empty here; a path that is no folder, even a missing one, goes on
    // to ExtractSprites.
    if (common::FolderExists(from) && FilesIn(from, IsSpriteExtension).empty())
        return {kCommandRefused, {common::FillText(texts.noSprites, {from}), texts.nothingWritten}};
    const int written = ExtractSprites(from, arguments[2]);
    return {kCommandDone,
            {common::FillText(texts.extracted, {common::CountText(texts.pictureCount, written), arguments[2]})}};
}

CommandRun Attributes(const std::vector<std::wstring>& arguments, const LanguageTexts& texts) {
    if (arguments.size() < 3 || arguments.size() > 4)
        return Usage();
    std::optional<spr::Type> type;
    std::optional<spr::TextureFormat> format;
    // Both settings are read before ChangeAttributes is called, so a bad second one leaves the
    // file as it was.
    for (size_t i = 2; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        const size_t equals = argument.find(L'=');
        // An argument without an equals sign gets an empty key, which matches neither name and
        // ends as a bad key.
        const std::wstring key = equals == std::wstring::npos ? L"" : common::LowerLatin(argument.substr(0, equals));
        const std::wstring value = equals == std::wstring::npos ? L"" : argument.substr(equals + 1);
        // With "type=a Type=b" the second key becomes "type" and the first argument starts with
        // "type=", so the repeat is named. Without this test it would be reported as an unknown
        // key, because type is already set.
        if (i == 3 && !key.empty() && common::LowerLatin(arguments[2]).starts_with(key + L'='))
            return Usage(common::FillText(texts.twiceKey, {key, arguments[2], argument}));
        if (key == L"type" && !type) {
            type = TypeNamed(value);
            if (!type)
                return {kCommandRefused,
                        {common::FillText(texts.badTypeName, {value, TypeNames()}), texts.nothingWritten}};
        } else if (key == L"format" && !format) {
            format = FormatNamed(value);
            if (!format)
                return {kCommandRefused,
                        {common::FillText(texts.badFormatName, {value, FormatNames()}), texts.nothingWritten}};
        } else {
            return Usage(common::FillText(texts.badKey, {argument}));
        }
    }
    const spr::Sprite sprite = ChangeAttributes(arguments[1], type, format);
    return {kCommandDone,
            {common::FillText(texts.changed, {arguments[1], TypeName(sprite.type), FormatName(sprite.format)})}};
}

}  // namespace

bool IsCommand(const std::vector<std::wstring>& arguments) {
    if (arguments.empty())
        return false;
    const std::wstring first = common::LowerLatin(arguments[0]);
    return first == L"/build" || first == L"/extract" || first == L"/attributes";
}

CommandRun RunCommand(const std::vector<std::wstring>& arguments) {
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    if (!IsCommand(arguments))
        return Usage();
    const std::wstring command = common::LowerLatin(arguments[0]);
    // A backslash before a closing quote keeps the quote open on Windows, so two quoted folders
    // can arrive as one argument. That leaves two arguments where these commands need three.
    if (arguments.size() == 2 && command != L"/attributes")
        if (const auto hidden = common::HiddenQuote(arguments[1], common::MessageLanguage()))
            return Usage(*hidden);
    try {
        if (command == L"/build")
            return Build(arguments, texts);
        if (command == L"/extract")
            return Extract(arguments, texts);
        return Attributes(arguments, texts);
    } catch (const std::exception& e) {
        return ui::RefusedBy(e, texts.nothingWritten);
    }
}

// The folder and the file name are joined as they stand, with no separator added. RunCommand looks
// up the message language itself, so the language passed to run is not used.
std::optional<int> RunCommandLine(const std::wstring& programFolder) {
    return ui::RunCommandLine(
        {.isCommand = IsCommand,
         .language = [&] { return common::ReadLanguage(programFolder + common::kSdkConfigName); },
         .run = [](const ui::Arguments& arguments, common::LanguageIndex) { return RunCommand(arguments); }});
}

}  // namespace spriteattr
