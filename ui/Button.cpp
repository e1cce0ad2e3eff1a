#include "Button.h"

#include "Font.h"

namespace ui {

void Button::create(Container& parent, const Args& args) {
    createControl(
        parent,
        {WC_BUTTONW, static_cast<DWORD>(WS_TABSTOP | (args.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)), 0, args.id},
        args.bounds, args.text);
    if (args.bold)
        send(WM_SETFONT, reinterpret_cast<WPARAM>(SharedFont({.bold = true})), FALSE);
}

void Button::onCommand(WORD code) {
    if (code == BN_CLICKED && onClick)
        onClick();
}

}  // namespace ui
