/*
 * Creates GDI fonts on demand and keeps them in a map, so requests with equal style and DPI share
 * one handle, which stays in the map for later callers.
 */
#include "Font.h"

#include <map>
#include <string>
#include <tuple>

namespace ui {

HFONT SharedFont(const FontStyle& style, int dpi) {
    using Key = std::tuple<std::wstring, int, bool, bool, bool, int>;
    static std::map<Key, HFONT> fonts;
    // The face is compared by its characters, not by its pointer.
    const Key key{style.face, style.points, style.bold, style.italic, style.underline, dpi};
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    // A negative height sets the character height without internal leading: 8 points at 96 DPI
    // give -11.
    HFONT font = CreateFontW(-MulDiv(style.points, dpi, 72), 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic,
                             style.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, style.face);
    fonts.emplace(key, font);
    return font;
}

HFONT DefaultFont(int dpi) { return SharedFont({}, dpi); }

}  // namespace ui
