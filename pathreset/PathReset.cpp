#include "PathReset.h"

#include <windows.h>
#include <shellapi.h>

#include <functional>

#include "GameCfgMove.h"
#include "Texts.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "common/IniFile.h"
#include "common/SdkConfig.h"
#include "common/SystemLibrary.h"

namespace pathreset {
namespace {

// Only ASCII letters fold: a case-insensitive compare that also folds other
// scripts would let letters such as the long s (U+017F) spell "silent".
bool EqualsIgnoringAsciiCase(std::wstring_view text, std::wstring_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != lowerCaseWord[i])
            return false;
    }
    return true;
}

std::wstring DropLastCharacter(std::wstring text) {
    if (!text.empty())
        text.pop_back();
    return text;
}

// "a", "b", "c": the files as the messages quote them.
std::wstring QuotedList(const std::vector<std::wstring>& files) {
    std::wstring list;
    for (const std::wstring& file : files)
        list += (list.empty() ? L"\"" : L", \"") + file + L"\"";
    return list;
}

}  // namespace

std::vector<std::wstring> CommandLineParameters() {
    static common::SystemFunction<decltype(CommandLineToArgvW)> commandLineToArgv{L"shell32.dll", "CommandLineToArgvW"};
    int count = 0;
    wchar_t** arguments = commandLineToArgv(GetCommandLineW(), &count);
    std::vector<std::wstring> parameters;
    if (!arguments)
        return parameters;
    for (int i = 1; i < count; ++i)
        parameters.emplace_back(arguments[i]);
    LocalFree(arguments);
    return parameters;
}

bool HasSilentSwitch(const std::vector<std::wstring>& parameters) {
    for (const std::wstring& parameter : parameters) {
        if (!parameter.empty() && (parameter.front() == L'-' || parameter.front() == L'/') &&
            EqualsIgnoringAsciiCase(std::wstring_view(parameter).substr(1), L"silent"))
            return true;
    }
    return false;
}

std::wstring ResetQuestion(common::LanguageIndex language) { return TextsFor(language).question; }

std::wstring RootFolder(const std::wstring& programFolder) {
    return DropLastCharacter(common::FolderPart(DropLastCharacter(programFolder)));
}

bool HasRootFolder(const std::wstring& programFolder) {
    const std::wstring folder = DropLastCharacter(programFolder);
    if (common::NamePart(folder).empty())
        return false;  // R:\ itself
    const std::wstring parent = common::FolderPart(folder);
    // \\server\share\ has only the server's name above it.
    const bool shareRoot = parent.starts_with(L"\\\\") && parent.find(L'\\', 2) == parent.size() - 1;
    return !parent.empty() && !shareRoot;
}

void WriteStoredPaths(const std::wstring& programFolder, common::LanguageIndex language) {
    const ResetTexts& texts = TextsFor(language);
    if (!HasRootFolder(programFolder))
        throw common::Error(common::FillText(texts.driveRoot, {programFolder}));
    const std::wstring root = RootFolder(programFolder);
    const std::wstring sdkConfig = programFolder + common::kSdkConfigName;
    // Every file gets the root: refuse it before the first of them changes.
    if (const auto character = common::FirstNonCp1251(root))
        throw common::Error(common::FillText(texts.rootNotStorable, {root, *character, sdkConfig}));
    // The old root is the one this write replaces, so it is read first.
    const std::wstring oldRoot = common::ReadGamePath(sdkConfig, L"");
    const std::wstring gameCfgPath = programFolder + L"GameCfg.wc";
    GameCfgMove gameCfg = PrepareGameCfgMove(gameCfgPath, oldRoot, root, texts);

    // GameCfg.wc first: once its paths are moved, a failure of a later write
    // leaves nothing below the old root to move again.
    try {
        WriteGameCfgMove(gameCfgPath, gameCfg, oldRoot, root, texts);
    } catch (const common::Error& e) {
        throw common::Error(e.message() + L"\n\n" + common::FillText(texts.nothingElseChanged, {sdkConfig, oldRoot}),
                            e.systemCode());
    }
    // A later failure says which files already hold the new root.
    std::vector<std::wstring> written;
    if (gameCfg.bytes)
        written.push_back(gameCfgPath);
    const auto write = [&](const std::wstring& file, const std::function<void()>& action) {
        try {
            action();
        } catch (const common::Error& e) {
            std::wstring message = e.message();
            if (!written.empty())
                message += L"\n\n" + common::FillText(texts.alreadyWritten, {QuotedList(written)});
            if (!gameCfg.problem.empty())
                message +=
                    L"\n\n" + gameCfg.problem + L"\n\n" + common::FillText(texts.oldRootKept, {sdkConfig, oldRoot});
            throw common::Error(message, e.systemCode());
        }
        written.push_back(file);
    };
    // The old root stays while GameCfg.wc still names it, so that a later run
    // can move the file once the cause is put right.
    if (gameCfg.problem.empty())
        write(sdkConfig, [&] { common::WriteGamePath(sdkConfig, root); });
    const std::wstring strathen = programFolder + L"Strathen.ini";
    write(strathen, [&] { common::IniFile(strathen).writeString(L"General", L"Path", root); });
    // "SDK" is the folder's shipped name, not necessarily the program folder's.
    const std::wstring hlmv = programFolder + L"hlmv.ini";
    write(hlmv, [&] {
        common::IniFile modelViewer(hlmv);
        modelViewer.writeString(L"Paths", L"Decompiler", root + L"\\SDK\\mdldec.exe");
        modelViewer.writeString(L"Paths", L"Compiler", root + L"\\SDK\\studiomdl.exe");
    });

    if (!gameCfg.problem.empty())
        throw common::Error(gameCfg.problem + L"\n\n" + common::FillText(texts.oldRootKept, {sdkConfig, oldRoot}));
}

}  // namespace pathreset
