#pragma once
// A clickable picture showing an icon at its designed size.
// https://learn.microsoft.com/windows/win32/controls/static-control-styles
#include <functional>

#include "Control.h"

namespace ui {

class Picture : public Control {
public:
    struct Args {
        Rect bounds;
        int iconResource = 1;  // an icon of the program's own resources
        bool handCursor = false;
    };
    ~Picture() override;
    void create(Container& parent, const Args& args);

    std::function<void()> onClick;
    void onCommand(WORD code) override;
    // The icon's image for the new size, at the designed place.
    void rescale() override;

private:
    void loadIcon();

    int iconResource_ = 1;
    HICON icon_ = nullptr;
};

}  // namespace ui
