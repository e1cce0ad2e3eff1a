#include "PathReset.h"

#include <windows.h>
#include <shellapi.h>

#include <array>

#include "common/FileIO.h"
#include "common/IniFile.h"
#include "common/SdkConfig.h"
#include "common/SystemLibrary.h"

namespace pathreset {
namespace {

constexpr std::array<const wchar_t*, 3> kQuestions{
    L"Reset SDK path settings?",
    L"Повернути первині настройки шляхів?",
    L"Вернуть исходные настройки путей?",
};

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

}  // namespace

std::vector<std::wstring> CommandLineParameters() {
    static common::SystemFunction<decltype(CommandLineToArgvW)> commandLineToArgv{L"shell32.dll",
                                                                                 "CommandLineToArgvW"};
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

std::wstring ResetQuestion(common::LanguageIndex language) {
    return common::IsKnownLanguage(language) ? kQuestions[static_cast<size_t>(language)] : L"";
}

std::wstring RootFolder(const std::wstring& programFolder) {
    return DropLastCharacter(common::FolderPart(DropLastCharacter(programFolder)));
}

void WriteStoredPaths(const std::wstring& programFolder) {
    const std::wstring root = RootFolder(programFolder);
    common::WriteGamePath(programFolder + common::kSdkConfigName, root);
    common::IniFile(programFolder + L"Strathen.ini").writeString(L"General", L"Path", root);
    // "SDK" is the folder's shipped name, not necessarily the program folder's.
    common::IniFile modelViewer(programFolder + L"hlmv.ini");
    modelViewer.writeString(L"Paths", L"Decompiler", root + L"\\SDK\\mdldec.exe");
    modelViewer.writeString(L"Paths", L"Compiler", root + L"\\SDK\\studiomdl.exe");
}

}  // namespace pathreset
