#pragma once
// The editor's texts in its three languages: the main window's and those of
// the autodetection window, which the main window sets for both.
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/LanguageIndex.h"
#include "common/Plural.h"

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
    std::wstring DeleteQuestion;  // %1 the configuration's name
    std::wstring OpenDialogTitle;
};

// The editor's own messages and the problem list of a configuration. A
// language index the program does not know leaves them English, so a
// message never comes out empty. "%1", "%2", ... stand for the values.
struct Messages {
    // %1 the file, %2 why it was not read whole.
    const wchar_t* fileNotReadWhole;
    // Why GameCfg.wc was not read whole (gamecfg::GameCfgRead). %1 the file.
    const wchar_t* cutShort;
    // %1 the count, %2 the file, %3 the limit.
    common::Plural countsTooManyConfigs;
    // %1 the count, %2 the file, %3 the configuration's number from 1, %4 the limit.
    common::Plural countsTooManyFgdFiles;
    // %1 the file: a Yes/No question; Yes writes a new file in its place.
    const wchar_t* emptyFileOffer;
    // %1 the mod folder, %2 the field, %3 its path, %4 its length and %5 the
    // limit, both in characters.
    const wchar_t* modFieldTooLong;
    // %1 the mod folder, %2 the field, %3 its path, %4 the character.
    const wchar_t* modFieldNotStorable;
    // %1 how many, %2 the folder searched, %3 the limit in characters; the
    // first of them: %4 the field, %5 its path, %6 its length in characters.
    common::Plural foldersLeftOut;
    // %1 how many, %2 the folder searched; the first of them: %3 the field,
    // %4 its path, %5 the character.
    common::Plural foldersNotStorable;
    const wchar_t* tooManyConfigs;   // %1 the limit
    common::Plural notAdded;         // %1 how many, %2 the limit
    const wchar_t* nameNotStorable;  // %1 the name, %2 the file, %3 the character
    // %1 the file, %2 the name of the configuration another program changed
    // or removed there.
    const wchar_t* configGone;
    const wchar_t* problemsHeading;
    const wchar_t* missingFile;    // %1 the field, %2 the path
    const wchar_t* missingFolder;  // %1 the field, %2 the path
    const wchar_t* emptyPath;      // %1 the field
    const wchar_t* fieldCut;       // %1 the field, %2 the limit
    common::Plural characters;     // a length, where a sentence counts one
    const wchar_t* exeFilter;      // the game EXE's file dialog
    // The fields as the problem list names them, in the order of FieldName.
    const wchar_t* fieldNames[14];
};

enum class FieldName {
    Name,
    GameExe,
    GameFolder,
    MapSourceFolder,
    CompiledMapFolder,
    CsgTool,
    BspTool,
    VisTool,
    RadTool,
    DefaultBrushEntity,
    DefaultPointEntity,
    ModFolder,
    BaseGameFolder,
    FgdFile,  // "%1" is the entry's number, from 1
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
    Messages messages;
};

// The texts for index 0, 1 or 2; nullptr for any other index.
const EditorTexts* TextsFor(common::LanguageIndex language);

}  // namespace gamecfg
