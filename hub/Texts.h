#pragma once
// The hub's tables: each place on the window (menu item, group, tool panel)
// is one row that holds everything about it, its texts in the three languages
// included; the hub's own messages are one row per language.
#include <array>

#include "Unit1.h"
#include "common/LanguageIndex.h"

namespace hub {

struct MenuPlace {
    ui::MenuItem TForm1::*item;
    ui::MenuItem TForm1::*parent;  // nullptr: the menu bar
    Texts text;                    // the English text is also the designed one
    const wchar_t* shortcut = L"";
    bool radio = false;
};
extern const std::array<MenuPlace, 8> kMenus;

struct GroupPlace {
    CaptionGroup TForm1::*group;
    CaptionGroup TForm1::*parent;  // nullptr: the scroll box
    const wchar_t* caption;        // as designed
    ui::Rect bounds;
    Texts text = {};  // the caption a language puts in its place
};
extern const std::array<GroupPlace, 10> kGroups;

// The hub's own texts and messages of one language.
struct LanguageTexts {
    const wchar_t* nicknameCaption;
    const wchar_t* nicknamePrompt;
    // The hint's line of a panel whose file is missing: %1 the file, %2 the folder.
    const wchar_t* notInstalled;
    // %1 the registry value.
    const wchar_t* cannotSetData;
    // %1 the settings file, %2 the most characters a nickname may have.
    const wchar_t* nicknameNotWhole;
};
extern const common::LanguageTable<LanguageTexts> kLanguageTexts;

}  // namespace hub
