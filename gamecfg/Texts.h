#pragma once
// The editor's texts in its three languages: the main window's and those of
// the autodetection window, which the main window sets for both.
#include <string>

#include "common/LanguageIndex.h"

namespace gamecfg {

// Texts the main window uses in its details, boxes and dialogs.
struct Locale {
    std::wstring ConfigNameLabel;
    std::wstring GamePathLabel;
    std::wstring MapSourcesLabel;
    std::wstring CompiledMapsLabel;
    std::wstring ModFolderLabel;
    std::wstring LaunchExeLabel;
    std::wstring RenameCaption;
    std::wstring NewNamePrompt;
    std::wstring DeleteQuestion;
    std::wstring OpenDialogTitle;
};

struct EditorTexts {
    Locale locale;
    // Rename, Delete, Create, Autodetect.
    const wchar_t* mainButtons[4];
    const wchar_t* pathLabel;
    const wchar_t* browse;
    const wchar_t* search;
    const wchar_t* foundLabel;
    const wchar_t* accept;
    const wchar_t* cancel;
};

// The texts for index 0, 1 or 2; nullptr for any other index.
const EditorTexts* TextsFor(common::LanguageIndex language);

}  // namespace gamecfg
