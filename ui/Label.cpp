#include "Label.h"

namespace ui {

void Label::create(Container& parent, const Args& args) {
    DWORD style = SS_LEFTNOWORDWRAP;
    if (args.align == Align::Right)
        style = SS_RIGHT;
    else if (args.align == Align::Centre)
        style = SS_CENTER;
    else if (args.wordWrap)
        style = SS_LEFT;
    createControl(parent, {WC_STATICW, style}, args.bounds, args.text);
}

}  // namespace ui
