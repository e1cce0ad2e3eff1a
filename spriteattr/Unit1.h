#pragma once
// The sprite attribute launcher: picks a sprite file and starts the sprite
// attribute tool on it, then ends. Where the tool is not installed (or the
// /window switch asks for it), the sprite window shows the picked file
// instead.
#include <string>

#include "common/LanguageIndex.h"
#include "common/Launch.h"
#include "common/ProgramFolder.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"

namespace spriteattr {

class TForm2;

// The switch that opens the sprite window although the tool is installed:
// "/window", or "/window <file.spr>" to show that file without the dialog.
inline constexpr wchar_t kWindowSwitch[] = L"/window";

class TForm1 : public ui::Form {
public:
    // programFolder: where SDKConfig.ini and spr_attrib.exe are (tests pass a
    // temporary SDK folder). ownWindow: the /window switch; spriteFile: the
    // file given with it.
    explicit TForm1(std::wstring programFolder = common::ProgramFolder(), bool ownWindow = false,
                    std::wstring spriteFile = {});
    ~TForm1() override;

    // The program's whole work: the open dialog in the stored language, then
    // at most one launch, or the sprite window until it is closed. The window
    // is asked to close in every case; a refused launch is thrown after that
    // request.
    void FormShow();
    // Title and filter of the open dialog for 0, 1 or 2; any other index
    // keeps the designed ones.
    void SetLanguageTexts(common::LanguageIndex language);

    ui::FileDialogArgs OpenDialog1;
    common::LaunchRequest FileRun1;
    // Set while the sprite window is shown (tests drive it).
    TForm2* SpriteWindow = nullptr;

private:
    std::wstring programFolder_;
    bool ownWindow_ = false;
    std::wstring spriteFile_;
    common::LanguageIndex language_ = common::kEnglish;
};

}  // namespace spriteattr
