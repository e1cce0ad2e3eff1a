#include "BuildCommand.h"

#include <windows.h>

#include <algorithm>

#include "common/ConsoleOutput.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "common/ProgramFolder.h"
#include "common/SharedTexts.h"
#include "WadTexts.h"
#include "imaging/Picture.h"

namespace wadscript {
using namespace imaging;
namespace {

std::wstring LowerAscii(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

bool IsBuildCommand(const std::vector<std::wstring>& arguments) {
    return !arguments.empty() && LowerAscii(arguments[0]) == L"/build";
}

std::vector<WadSource> PicturesInFolder(const std::wstring& folder) {
    std::wstring prefix = folder;
    if (!prefix.empty() && prefix.back() != L'\\' && prefix.back() != L'/')
        prefix += L'\\';
    std::vector<WadSource> sources;
    WIN32_FIND_DATAW found;
    const common::ScopedFindHandle search(FindFirstFileExW((prefix + L"*").c_str(), FindExInfoBasic, &found,
                                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!search)
        return sources;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const std::wstring name = found.cFileName;
        const size_t dot = name.rfind(L'.');
        if (dot == std::wstring::npos || !IsPictureExtension(LowerAscii(name.substr(dot))))
            continue;
        sources.push_back({.picturePath = prefix + name, .textureName = name.substr(0, dot)});
    } while (FindNextFileW(search.get(), &found));
    std::sort(sources.begin(), sources.end(), [](const WadSource& a, const WadSource& b) {
        return LowerAscii(a.picturePath) < LowerAscii(b.picturePath);
    });
    return sources;
}

CommandRun RunBuildCommand(const std::vector<std::wstring>& arguments, const std::wstring& programFolder,
                           common::LanguageIndex language) {
    const WadTexts& texts = WadTextsFor(language);
    // "C:\pics\" "x.wad": by the usual rules the backslash makes the quote
    // part of the argument, and the two arguments run into one.
    if (arguments.size() == 2 && IsBuildCommand(arguments)) {
        if (const size_t quote = arguments[1].find(L'"'); quote != std::wstring::npos)
            return {
                kBuildUsage,
                {common::FillText(texts.quoteHidden, {L"\"" + arguments[1].substr(0, quote) + L"\\\""}), texts.usage}};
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
        const WadBuildResult result = BuildWad(sources, wadPath, ReadWadLumpType(programFolder), language);
        return {kBuildWritten,
                {common::FillText(texts.built, {wadPath, common::CountText(texts.textures, sources.size(), language),
                                                std::to_wstring(result.converted), std::to_wstring(result.reused)})}};
    } catch (const std::exception& e) {
        CommandRun run{kBuildRefused, Lines(common::MessageOf(e))};
        run.lines.push_back(texts.nothingWritten);
        return run;
    }
}

std::optional<int> RunCommandLine() {
    const std::vector<std::wstring> arguments = common::ProgramArguments();
    if (!IsBuildCommand(arguments))
        return std::nullopt;
    const std::wstring programPath = common::ProgramPath();
    const common::LanguageIndex language =
        common::FindLanguageIndex(programPath, common::FolderPart(programPath), L"Pelsant.ini");
    // The shared layers' refusals (a WAD that cannot be written) in the same language.
    common::SetMessageLanguage(language);
    const CommandRun run = RunBuildCommand(arguments, common::FolderPart(programPath), language);
    common::ConsoleOutput console;
    for (const std::wstring& line : run.lines)
        console.line(line);
    return run.exitCode;
}

}  // namespace wadscript
