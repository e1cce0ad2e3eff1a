#include "Button.h"

namespace ui {

void Button::create(Container& parent, const Args& args) {
    createControl(
        parent,
        {WC_BUTTONW, static_cast<DWORD>(WS_TABSTOP | (args.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)), 0, args.id},
        args.bounds, args.text);
    if (args.bold)
        setFont({.bold = true});
}

void Button::onCommand(WORD code) {
    if (code == BN_CLICKED && onClick)
        onClick();
}

}  // namespace ui
