#include "CheckBox.h"

namespace ui {

void CheckBox::createButton(Container& parent, const Args& args, DWORD style) {
    createControl(parent, {WC_BUTTONW, style}, args.bounds, args.text);
    setChecked(args.checked);
    setEnabled(args.enabled);
}

void CheckBox::create(Container& parent, const Args& args) { createButton(parent, args, WS_TABSTOP | BS_AUTOCHECKBOX); }

void CheckBox::onCommand(WORD code) {
    if (code == BN_CLICKED && onClick)
        onClick();
}

void RadioButton::create(Container& parent, const Args& args) {
    const DWORD group = args.firstInGroup ? WS_GROUP | WS_TABSTOP : 0;
    createButton(parent, {args.bounds, args.text, args.checked, args.enabled}, BS_AUTORADIOBUTTON | group);
}

}  // namespace ui
