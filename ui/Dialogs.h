#pragma once
// The platform's small modal boxes: message, confirmation and text input.
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "common/LanguageIndex.h"

namespace ui {

// MessageBoxW with the application title as caption when none is given.
int ShowMessage(HWND owner, const std::wstring& text, UINT flags, const std::wstring& caption = {});

// A question with a question icon and the buttons Yes and No; true for Yes.
bool Confirm(HWND owner, const std::wstring& question);

// True when none of the files exists, or when the user agrees to replace
// those that do: one question, in the language given, names how many and
// the first few.
bool ConfirmReplacing(HWND owner, const std::vector<std::wstring>& files, common::LanguageIndex language);

// A box with a title, a prompt, a text field and OK and Cancel, labelled in
// the message language (common::Shared()). The entered text on OK, nothing
// on Cancel.
std::optional<std::wstring> InputQuery(HWND owner, const std::wstring& title, const std::wstring& prompt,
                                       const std::wstring& initial);
// The same, giving the initial text back when the user cancels.
std::wstring InputBox(HWND owner, const std::wstring& title, const std::wstring& prompt, const std::wstring& initial);

}  // namespace ui
