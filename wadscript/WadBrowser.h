#pragma once
// The window of an opened WAD or map: every lump or texture with its kind,
// size and a preview as the game draws it; the pictures taken out, a map's
// own textures put into a WAD or the map written without them, and
// Pelsant's list put into a WAD in place.
#include <functional>
#include <optional>
#include <string>

#include "TextureFile.h"
#include "common/LanguageIndex.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace wadscript {

class WadBrowser : public ui::Form {
public:
    // owner: the main window, over which this one stays.
    explicit WadBrowser(HWND owner);

    // Reads the file and lists it; throws common::Error naming the file.
    void Open(const std::wstring& path, common::LanguageIndex language);
    void SetLanguageTexts(common::LanguageIndex language);

    void LumpListChange();
    void TakeSelectedClick();
    void TakeAllClick();
    void UpdateWadClick();
    void EmbeddedToWadClick();
    void StripMapClick();

    // Puts the main window's list into the WAD at the path (the lumps of
    // its names replaced or added, every other lump kept) off the window's
    // thread, and opens it again when written; set by the main window.
    std::function<void(const std::wstring& wadPath)> onUpdateWad;

    ui::ListBox LumpList;
    ui::Image Preview;
    ui::Label LumpInfo;
    ui::Button TakeSelected;
    ui::Button TakeAll;
    ui::CheckBox MipLevels;
    ui::Button UpdateWad;
    ui::Button EmbeddedToWad;
    ui::Button StripMap;
    ui::Label Summary;
    ui::FileDialogArgs FolderDialog;
    ui::FileDialogArgs WadDialog;
    ui::FileDialogArgs MapDialog;

    const std::optional<TextureFile>& file() const { return file_; }

private:
    void takeOut(const std::vector<size_t>& which);
    void refill();

    common::LanguageIndex language_ = common::kEnglish;
    std::optional<TextureFile> file_;
};

}  // namespace wadscript
