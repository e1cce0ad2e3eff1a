#include "Dialogs.h"

#include "Application.h"
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "common/FileIO.h"
#include "common/FillText.h"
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

bool ConfirmReplacing(HWND owner, const std::vector<std::wstring>& files, common::LanguageIndex language) {
    constexpr size_t kNamed = 3;
    std::vector<std::wstring> existing;
    for (const std::wstring& file : files)
        if (common::FileExists(file))
            existing.push_back(file);
    if (existing.empty())
        return true;
    const common::SharedTexts& texts = common::RowFor(common::kSharedTexts, language);
    std::wstring named;
    for (size_t i = 0; i < existing.size() && i < kNamed; ++i)
        named += (i ? L"\n\"" : L"\"") + existing[i] + L"\"";
    if (existing.size() > kNamed)
        named += L"\n" + common::FillText(texts.andMore, {std::to_wstring(existing.size() - kNamed)});
    return Confirm(owner, common::FillText(common::PluralText(texts.replaceFiles, existing.size(), language),
                                           {std::to_wstring(existing.size()), named}));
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
