/*
 * Asks the user for files or a folder through the system's dialogs and returns full paths, with a
 * cancel giving an empty result. Opening and saving share Run, which fills an OPENFILENAMEW and
 * splits the buffer that comes back; picking a folder goes through the COM dialog instead. An
 * answer set in gAnswer is asked before either route and replaces the window altogether.
 */
#include "FileDialog.h"

#include <commdlg.h>
#include <shobjidl.h>

#include "Application.h"
#include "WorkArea.h"
#include "common/Error.h"
#include "common/FillText.h"
#include "common/SharedTexts.h"
#include "common/SystemLibrary.h"

namespace ui {
namespace {

FileDialogAnswer gAnswer;

// Looked up by name in the system's libraries; decltype gives each the signature of the real
// function.
common::SystemFunction<decltype(GetOpenFileNameW)> getOpenFileName{L"comdlg32.dll", "GetOpenFileNameW"};
common::SystemFunction<decltype(GetSaveFileNameW)> getSaveFileName{L"comdlg32.dll", "GetSaveFileNameW"};
common::SystemFunction<decltype(CommDlgExtendedError)> commDlgExtendedError{L"comdlg32.dll", "CommDlgExtendedError"};
common::SystemFunction<decltype(CoCreateInstance)> coCreateInstance{L"ole32.dll", "CoCreateInstance"};
common::SystemFunction<decltype(CoTaskMemFree)> coTaskMemFree{L"ole32.dll", "CoTaskMemFree"};

// The system wants the filter's parts each ended by a null and the list ended by one more:
// "Text|*.txt" becomes "Text", null, "*.txt", null, null.
std::wstring SystemFilter(const std::wstring& filter) {
    std::wstring result = filter;
    for (wchar_t& c : result)
        if (c == L'|')
            c = L'\0';
    result.push_back(L'\0');
    result.push_back(L'\0');
    return result;
}

// With several files the buffer holds the folder, then each name.
std::vector<std::wstring> SplitSelection(const wchar_t* buffer) {
    std::vector<std::wstring> parts;
    for (const wchar_t* p = buffer; *p; p += wcslen(p) + 1)
        parts.emplace_back(p);
    // A single chosen file is already a full path, and an empty buffer gives no parts, so neither
    // needs joining.
    if (parts.size() <= 1)
        return parts;
    std::wstring folder = parts.front();
    // The root of a drive comes with its backslash ("C:\"), other folders without one.
    if (folder.back() != L'\\')
        folder += L'\\';
    std::vector<std::wstring> files;
    for (size_t i = 1; i < parts.size(); ++i)
        files.push_back(folder + parts[i]);
    return files;
}

// With a hook, the Explorer-style dialog is the parent of the hook's
// (empty) child dialog; it has its final size once CDN_INITDONE arrives.
UINT_PTR CALLBACK CentringHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    Guarded([&] {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
            CentreOnItsMonitor(GetParent(child));
        }
    });
    // Zero leaves the message to the dialog's own processing.
    return 0;
}

std::vector<std::wstring> Run(HWND owner, const FileDialogArgs& args, bool save) {
    if (gAnswer)
        return gAnswer(args, save);
    // Zeroed because the dialog reads its first characters as the proposed file name. It is large
    // because a multiple selection has to fit into it whole.
    std::vector<wchar_t> buffer(64 * 1024, L'\0');
    const std::wstring filter = SystemFilter(args.filter);
    std::wstring extension = args.defaultExtension;
    // The system puts the dot in itself, so ".txt" is passed as "txt".
    if (!extension.empty() && extension.front() == L'.')
        extension.erase(0, 1);

    // The structure only points at the filter, extension, title and buffer, so these must outlive
    // the dialog call below.
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = args.filter.empty() ? nullptr : filter.c_str();
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrTitle = args.title.empty() ? nullptr : args.title.c_str();
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.lpstrInitialDir = args.initialFolder.empty() ? nullptr : args.initialFolder.c_str();
    // OFN_EXPLORER also decides the form of a multiple selection: names separated by nulls, as
    // SplitSelection reads them.
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (args.multiSelect)
        ofn.Flags |= OFN_ALLOWMULTISELECT;
    if (args.fileMustExist)
        ofn.Flags |= OFN_FILEMUSTEXIST;
    if (args.pathMustExist)
        ofn.Flags |= OFN_PATHMUSTEXIST;
    if (args.overwritePrompt)
        ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (args.centred) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = CentringHook;
    }

    common::InitializeComOnce();  // the Explorer-style dialog lists folders through the shell's COM objects
    BOOL chosen;
    {
        // The scope ends the pause as soon as the dialog returns, before a failure is reported.
        const Application::KeyFilterPause systemDialog;
        chosen = save ? getSaveFileName(&ofn) : getOpenFileName(&ofn);
    }
    if (!chosen) {
        // The dialog returns FALSE for a cancel as well as for a failure; only a failure leaves a
        // code other than zero.
        if (const DWORD code = commDlgExtendedError())
            throw common::Error(common::FillText(common::Shared().fileDialogFailed, {std::to_wstring(code)}));
        return {};
    }
    return SplitSelection(buffer.data());
}

}  // namespace

std::vector<std::wstring> OpenFileDialog(HWND owner, const FileDialogArgs& args) { return Run(owner, args, false); }

std::optional<std::wstring> SaveFileDialog(HWND owner, const FileDialogArgs& args) {
    auto files = Run(owner, args, true);
    if (files.empty())
        return std::nullopt;
    return files.front();
}

std::optional<std::wstring> FolderDialog(HWND owner, FileDialogArgs args) {
    // args is this function's own copy, so the caller's stays unmarked.
    args.pickFolder = true;
    if (gAnswer) {
        auto chosen = gAnswer(args, false);
        return chosen.empty() ? std::nullopt : std::optional(chosen.front());
    }
    common::InitializeComOnce();
    IFileOpenDialog* dialog = nullptr;
    if (FAILED(coCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        throw common::Error(common::FillText(common::Shared().fileDialogFailed, {L"CLSID_FileOpenDialog"}));
    std::optional<std::wstring> folder;
    DWORD options = 0;
    dialog->GetOptions(&options);
    // Added to the options the dialog already has. FOS_FORCEFILESYSTEM limits the choice to items
    // with a file system path, which is what is read from the result below.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
    if (!args.title.empty())
        dialog->SetTitle(args.title.c_str());
    HRESULT shown;
    {
        const Application::KeyFilterPause systemDialog;
        shown = dialog->Show(owner);
    }
    IShellItem* item = nullptr;
    // A cancel arrives as a failed HRESULT from Show, so folder then stays empty.
    if (SUCCEEDED(shown) && SUCCEEDED(dialog->GetResult(&item))) {
        PWSTR path = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            folder = path;
            // The string was allocated for the caller; folder holds its own copy by now.
            coTaskMemFree(path);
        }
        item->Release();
    }
    dialog->Release();
    return folder;
}

// An empty answer brings the real dialogs back.
void SetFileDialogAnswer(FileDialogAnswer answer) { gAnswer = std::move(answer); }

}  // namespace ui
