#pragma once
// The system's file open and save dialogs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace ui {

struct FileDialogArgs {
    std::wstring title;             // empty: the system's own title
    std::wstring filter;            // "description|pattern|description|pattern..."
    std::wstring defaultExtension;  // with or without the leading dot
    std::wstring initialFolder;
    bool multiSelect = false;
    bool fileMustExist = true;
    bool pathMustExist = true;
    bool overwritePrompt = false;
    bool centred = false;     // in the middle of the screen rather than where the system puts it
    bool pickFolder = false;  // set by FolderDialog, so that a test's answer knows the dialog
};

// The chosen files (full paths), empty when the user cancelled.
std::vector<std::wstring> OpenFileDialog(HWND owner, const FileDialogArgs& args);
std::optional<std::wstring> SaveFileDialog(HWND owner, const FileDialogArgs& args);
// The system's folder picker (title and initialFolder of args are used).
std::optional<std::wstring> FolderDialog(HWND owner, FileDialogArgs args);

// Tests answer the dialogs through this instead of a window; save tells which
// dialog was asked for.
using FileDialogAnswer = std::function<std::vector<std::wstring>(const FileDialogArgs& args, bool save)>;
void SetFileDialogAnswer(FileDialogAnswer answer);

}  // namespace ui
