#pragma once
// The text of a label, laid out and drawn by one measure.
//
// The system's static control places right-aligned and centred text by
// GetTextExtentExPoint but lets ExtTextOut advance each glyph by itself.
// Under Wine the two disagree for some fonts by a few pixels per line (the
// Ukrainian "Load map" label of Strathen ran 4 pixels past its right edge
// and lost its last letter). Drawing every character at the advance that
// was measured keeps what is measured and what is drawn the same.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TextAlign { Left, Right, Centre };

struct TextLine {
    std::wstring text;
    std::vector<int> advances;  // one per character, from the measure
    int width = 0;
};

// "&&" shows as "&"; a single "&" marks a shortcut letter and is not shown.
std::wstring WithoutShortcutMarks(std::wstring_view text);

// The lines of text in the font selected into dc: broken at line ends and,
// when wrap is set, between words so that each line fits into width.
std::vector<TextLine> LayoutText(HDC dc, std::wstring_view text, int width, bool wrap);

// Draws text (shortcut marks already taken out) into box with the dc's
// font and colours, clipped to box.
void DrawLabelText(HDC dc, const RECT& box, std::wstring_view text, TextAlign align, bool wrap);

}  // namespace ui
