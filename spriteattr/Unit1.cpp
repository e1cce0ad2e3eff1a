#include "Unit1.h"

#include <array>

#include "SpriteTool.h"
#include "Texts.h"
#include "Unit2.h"
#include "common/FileIO.h"
#include "common/SdkConfig.h"
#include "common/SharedTexts.h"
#include "ui/Application.h"

namespace spriteattr {

TForm1::TForm1(std::wstring programFolder, bool ownWindow, std::wstring spriteFile)
    : programFolder_(std::move(programFolder)), ownWindow_(ownWindow), spriteFile_(std::move(spriteFile)) {
    create({.caption = L"Form1",
            .width = 192,
            .height = 139,
            .outerSize = true,
            .sizable = true,
            .position = POINT{235, 170}});
    // The tool may be given a name that does not exist yet; it decides. The
    // dialog is all the user sees of the program, so it takes the middle.
    OpenDialog1 = {
        .filter = kTexts[common::kEnglish].filter, .fileMustExist = false, .pathMustExist = false, .centred = true};
}

TForm1::~TForm1() = default;

void TForm1::SetLanguageTexts(common::LanguageIndex language) {
    if (!common::IsKnownLanguage(language))
        return;
    language_ = language;
    common::SetMessageLanguage(language);
    OpenDialog1.title = kTexts[static_cast<size_t>(language)].title;
    OpenDialog1.filter = kTexts[static_cast<size_t>(language)].filter;
}

void TForm1::FormShow() {
    SetLanguageTexts(common::ReadLanguage(programFolder_ + common::kSdkConfigName));
    const bool launch = !ownWindow_ && common::FileExists(programFolder_ + kSpriteToolName);
    // The window shows only files that exist; the tool is handed any name.
    OpenDialog1.fileMustExist = !launch;
    OpenDialog1.pathMustExist = !launch;
    // No owner: the window stays hidden, and an unowned dialog gets its own
    // task bar button.
    const std::vector<std::wstring> chosen =
        spriteFile_.empty() ? ui::OpenFileDialog(nullptr, OpenDialog1) : std::vector<std::wstring>{spriteFile_};
    if (launch) {
        close();
        if (chosen.empty())
            return;
        FileRun1 = SpriteToolRequest(programFolder_, chosen.front());
        common::Execute(FileRun1);
        return;
    }
    // Without the tool the sprite window is the program: a cancelled dialog
    // leaves it empty, to open a sprite or make one from pictures.
    TForm2 window;
    SpriteWindow = &window;
    window.SetLanguageTexts(language_);
    window.centre();
    try {
        if (!chosen.empty())
            window.OpenSprite(chosen.front());
    } catch (...) {
        ui::Application::showCurrentError();
    }
    window.showModal(nullptr);
    SpriteWindow = nullptr;
    close();
}

}  // namespace spriteattr
