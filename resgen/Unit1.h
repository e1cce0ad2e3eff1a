#pragma once
// Dorvik: collects compiled maps and starts the RES file generator on all of
// them in one command line; where the SDK holds no generator (or Shift is
// held), writes the RES files itself, off the window's thread, with a
// progress bar, Cancel and a result per map below the buttons.
#include <atomic>
#include <memory>
#include <string>

#include "common/LanguageIndex.h"
#include "common/ProgramFolder.h"
#include "ui/Button.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/OffWindow.h"
#include "ui/ProgressBar.h"
#include "ui/TaskbarProgress.h"
#include "Package.h"
#include "ResRun.h"

namespace resgen {

class TForm1 : public ui::Form {
public:
    // programPath: the running program's file; its folder holds
    // "resgen.exe" and the language files.
    explicit TForm1(std::wstring programPath = common::ProgramPath());

    void FormShow();
    void SetLanguageTexts(common::LanguageIndex index);
    void Button1Click();  // Add
    void Button2Click();  // Delete
    void Button3Click();  // Clear
    void Button4Click();  // Run, or Cancel while Dorvik writes the RES files
    void Button5Click();  // Package: the selected map (or the only one) in a zip
    // The run button is usable only while there is a map to hand over; every
    // change of the list calls this.
    void UpdateRunButton();

    ui::ListBox ListBox1;
    ui::Button Button1;
    ui::Button Button2;
    ui::Button Button3;
    ui::Button Button4;
    ui::Button Button5;
    ui::FileDialogArgs OpenDialog1;
    ui::FileDialogArgs SaveDialog1;  // the package
    ui::ProgressBar Progress;
    ui::ListBox Results;  // a line per problem and per map written

    // Whether Dorvik's own generator is writing RES files.
    bool generating() const { return cancel_ != nullptr; }
    bool packaging() const { return packaging_; }

private:
    void startGenerator();
    void showProgress(int done, int total);
    void generatorDone(ui::Finished<ResRun>& finished);
    void showResults(const std::vector<std::wstring>& lines);

    std::wstring programPath_;
    std::wstring programFolder_;
    common::LanguageIndex language_ = common::kEnglish;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::wstring runCaption_;
    bool packaging_ = false;  // the run button's caption while it reads Cancel
    ui::TaskbarProgress taskbar_;
};

}  // namespace resgen
