#pragma once
// The hub's texts in its three languages.
#include <array>

#include "Unit1.h"

namespace hub {

// Menus, nickname box, group captions and coding panel captions of one language.
struct TextSet {
    const wchar_t* menu0;
    const wchar_t* menu00;
    const wchar_t* menu1;
    const wchar_t* lang0;
    const wchar_t* lang1;
    const wchar_t* lang2;
    const wchar_t* menu2;
    const wchar_t* menu20;
    const wchar_t* nicknameCaption;
    const wchar_t* nicknamePrompt;
    const wchar_t* mappingGroup;
    const wchar_t* cdGroup;
    const wchar_t* content;
    const wchar_t* mdlGroup;
    const wchar_t* texturingGroup;
    const wchar_t* codingGroup;
    const wchar_t* cfgGroup;
    const wchar_t* codingsp_hl;
    const wchar_t* codingsp_cl;
    const wchar_t* codingmp_hl;
    const wchar_t* codingmp_cl;
    const wchar_t* coding_folder;
    const wchar_t* coding_srcres;
};

// Index: the language (0 English, 1 Ukrainian, 2 Russian).
extern const std::array<TextSet, 3> kTextSets;

// The hints of the tool and coding panels, in each language.
struct PanelHint {
    ui::Panel TForm1::*panel;
    std::array<const wchar_t*, 3> text;
};
extern const std::array<PanelHint, 33> kPanelHints;

}  // namespace hub
