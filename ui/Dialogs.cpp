#include "Dialogs.h"

#include "Application.h"
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "common/SharedTexts.h"

namespace ui {
namespace {

class InputForm : public Form {
public:
    InputForm(HWND owner, const std::wstring& title, const std::wstring& prompt, const std::wstring& initial) {
        create({.caption = title, .width = 300, .height = 96, .minimizeBox = false, .owner = owner});
        Prompt.create(*this, {.bounds = {8, 10, 284, 13}, .text = prompt});
        Value.create(*this, {.bounds = {8, 28, 284, 21}, .text = initial});
        OK.create(*this, {.bounds = {136, 62, 75, 25}, .text = common::Shared().ok, .id = IDOK, .isDefault = true});
        Cancel.create(*this, {.bounds = {217, 62, 75, 25}, .text = common::Shared().cancel, .id = IDCANCEL});
        OK.onClick = [this] { endModal(IDOK); };
        Cancel.onClick = [this] { endModal(IDCANCEL); };
        onShow = [this] {
            centre();
            Value.setFocus();
            SendMessageW(Value.hwnd(), EM_SETSEL, 0, -1);
        };
    }

    Label Prompt;
    Edit Value;
    Button OK;
    Button Cancel;
};

}  // namespace

int ShowMessage(HWND owner, const std::wstring& text, UINT flags, const std::wstring& caption) {
    return MessageBoxW(owner, text.c_str(), (caption.empty() ? Application::title() : caption).c_str(), flags);
}

bool Confirm(HWND owner, const std::wstring& question) {
    return ShowMessage(owner, question, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

std::optional<std::wstring> InputQuery(HWND owner, const std::wstring& title, const std::wstring& prompt,
                                       const std::wstring& initial) {
    InputForm form(owner, title, prompt, initial);
    if (form.showModal(owner) != IDOK)
        return std::nullopt;
    return form.Value.text();
}

std::wstring InputBox(HWND owner, const std::wstring& title, const std::wstring& prompt, const std::wstring& initial) {
    return InputQuery(owner, title, prompt, initial).value_or(initial);
}

}  // namespace ui
