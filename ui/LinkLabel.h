#pragma once
// A label that opens something when clicked: its own font and colour on
// the background of its container, and the hand pointer.
#include <functional>

#include "Font.h"
#include "Label.h"

namespace ui {

class LinkLabel : public Label {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        FontStyle font;
        COLORREF color = RGB(0, 0, 0xFF);
        COLORREF background = RGB(0xFF, 0xFF, 0xFF);
        bool wordWrap = false;
    };
    void create(Container& parent, const Args& args);

    std::function<void()> onClick;
    void onCommand(WORD code) override;
    HBRUSH onColor(HDC dc) override;

private:
    COLORREF color_ = 0;
    COLORREF background_ = 0;
};

}  // namespace ui
