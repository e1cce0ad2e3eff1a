/*
 * Builds the main window and drives its two long jobs, generating RES files and packing one map.
 * Both run through ui::RunOffWindow with copies of what they need, and their completion handlers
 * put the controls back and show the result lines. The run button doubles as the cancel button
 * while the generator works. UpdateRunButton derives which buttons are enabled from the list and
 * the running jobs, so it is called after changes to either.
 */
#include "Unit1.h"

#include <array>

#include "Parameters.h"
#include "Texts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "common/Launch.h"
#include "common/SharedTexts.h"
#include "ui/Dialogs.h"

namespace resgen {

TForm1::TForm1(std::wstring programPath)
    : programPath_(std::move(programPath)), programFolder_(common::FolderPart(programPath_)) {
    create({.caption = L"Dorvik", .width = 427, .height = 375});
    ListBox1.create(*this, {.bounds = {8, 8, 409, 201}});
    struct ButtonPlace {
        ui::Button& button;
        const wchar_t* caption;
        bool bold;
    };
    // Captions are English until FormShow picks a language, and stay so if the index is unknown.
    // The buttons land at 8, 112, 216 and 320; the last ends at 417, level with the right edge of
    // the list.
    const ButtonPlace buttons[] = {
        {Button1, L"Add", false}, {Button2, L"Delete", false}, {Button3, L"Clear", false}, {Button4, L"Run", true}};
    int left = 8;
    for (const auto& [button, caption, bold] : buttons) {
        button.create(*this, {.bounds = {left, 216, 97, 25}, .text = caption, .bold = bold});
        left += 104;
    }
    Button5.create(*this, {.bounds = {320, 244, 97, 25}, .text = L"Package..."});
    Progress.create(*this, {.bounds = {8, 250, 305, 14}, .visible = false});
    Results.create(*this, {.bounds = {8, 276, 409, 91}, .horizontalScroll = true});
    OpenDialog1 = {.filter = kTexts[common::kEnglish].filter, .multiSelect = true};
    SaveDialog1 = {.filter = kTexts[common::kEnglish].zipFilter,
                   .defaultExtension = L"zip",
                   .fileMustExist = false,
                   .overwritePrompt = true};

    onShow = [this] { FormShow(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    UpdateRunButton();
}

void TForm1::FormShow() {
    centre();
    taskbar_.setWindow(hwnd());
    SetLanguageTexts(common::FindLanguageIndex(programPath_, programFolder_, L"Dorvik.ini"));
}

// An unknown index changes nothing, so the texts already shown stay in place.
void TForm1::SetLanguageTexts(common::LanguageIndex index) {
    if (!common::IsKnownLanguage(index))
        return;
    common::SetMessageLanguage(index);
    language_ = index;
    const LanguageTexts& texts = kTexts[static_cast<size_t>(index)];
    OpenDialog1.title = texts.openTitle;
    OpenDialog1.filter = texts.filter;
    SaveDialog1.title = texts.packageTitle;
    SaveDialog1.filter = texts.zipFilter;
    Button5.setText(texts.package);
    Button1.setText(texts.add);
    Button2.setText(texts.remove);
    Button3.setText(texts.clear);
    // Remembered apart from the button, which may be showing the cancel text now; generatorDone
    // puts this caption back.
    runCaption_ = texts.run;
    Button4.setText(generating() ? texts.cancel : texts.run);
}

void TForm1::Button1Click() {
    for (const std::wstring& map : ui::OpenFileDialog(hwnd(), OpenDialog1))
        ListBox1.add(map);
    UpdateRunButton();
}

void TForm1::Button2Click() {
    const int selected = ListBox1.selectedIndex();
    if (selected >= 0)
        ListBox1.remove(selected);
    UpdateRunButton();
}

void TForm1::Button3Click() {
    ListBox1.clear();
    UpdateRunButton();
}

// A click during a run only raises the flag. The button keeps its cancel text until the worker
// notices and generatorDone runs.
void TForm1::Button4Click() {
    if (generating()) {
        cancel_->store(true);
        return;
    }
    if (ListBox1.count() == 0)
        return;
    const std::wstring program = programFolder_ + L"resgen.exe";
    // The built-in generator is used when no resgen.exe lies beside the program, or when Shift is
    // held; GetKeyState is negative while the key is down.
    if (!common::FileExists(program) || GetKeyState(VK_SHIFT) < 0)
        return startGenerator();
    const std::vector<std::wstring> maps = ListBox1.items();
    const std::wstring parameters = BuildGeneratorParameters(maps);
    // Refused here: a longer line would reach the generator cut short, its
    // last maps and "-o" lost without a word.
    const size_t length = GeneratorCommandLine(program, parameters).size() + 1;
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    // The length includes the closing zero, so a line of exactly the limit still passes.
    if (length > kMaxCommandLine)
        throw common::Error(common::FillText(
            texts.tooLong,
            {program, common::CountText(texts.characters, length), common::CountText(texts.characters, kMaxCommandLine),
             std::to_wstring(MapsThatFit(program, maps)), common::CountText(texts.maps, maps.size())}));
    common::Execute({.fileName = program, .parameters = parameters, .directory = programFolder_});
}

void TForm1::UpdateRunButton() {
    // Stays enabled during generation, since it is then the only way to cancel.
    Button4.setEnabled((ListBox1.count() > 0 && !packaging()) || generating());
    Button5.setEnabled(ListBox1.count() > 0 && !packaging() && !generating());
}

void TForm1::Button5Click() {
    // A single map needs no selection; with several, one must be chosen.
    const int selected = ListBox1.count() == 1 ? 0 : ListBox1.selectedIndex();
    if (selected < 0) {
        ui::ShowMessage(hwnd(), common::RowFor(kTexts, language_).pickOneMap, MB_ICONINFORMATION | MB_OK);
        return;
    }
    const std::wstring map = ListBox1.item(selected);
    SaveDialog1.initialFolder = common::FolderPart(map);
    const std::optional<std::wstring> zip = ui::SaveFileDialog(hwnd(), SaveDialog1);
    if (!zip)
        return;
    // Set only after the save dialog is accepted, so backing out of it leaves the window as it
    // was.
    packaging_ = true;
    UpdateRunButton();
    Progress.setMarquee(true);
    Progress.setVisible(true);
    taskbar_.setGoingOn();
    // The work captures copies of the map, the path and the language, so it touches no window
    // state while it runs.
    ui::RunOffWindow<PackageResult>(
        *this, [map, zip = *zip, language = language_] { return WritePackage(map, zip, language); },
        [this](ui::Finished<PackageResult>& finished) {
            // The controls are restored before get() is called, so they are right again whatever
            // it brings.
            packaging_ = false;
            UpdateRunButton();
            Progress.setMarquee(false);
            Progress.setVisible(generating());
            taskbar_.clear();
            Results.clear();
            showResults(finished.get().lines);
        });
}

void TForm1::showResults(const std::vector<std::wstring>& lines) {
    for (const std::wstring& line : lines)
        Results.add(line);
}

void TForm1::startGenerator() {
    const std::vector<std::wstring> maps = ListBox1.items();
    // A fresh flag for each run, so an earlier cancel cannot stop this one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    Results.clear();
    runCaption_ = Button4.text();
    Button4.setText(common::RowFor(kTexts, language_).cancel);
    Progress.setMaximum(static_cast<int>(maps.size()));
    Progress.setPosition(0);
    Progress.setVisible(true);
    taskbar_.set(0, static_cast<int>(maps.size()));
    // The progress callback runs on the worker's thread, so it only posts to the window and
    // showProgress moves the bar there. The control holds a bare pointer to the flag; the work
    // lambda below also captures the shared pointer to keep the flag alive until GenerateRes
    // returns.
    const ResControl control{
        .progress = [post = windowPost(), this](
                        int done, int total) { post->post([this, done, total] { showProgress(done, total); }); },
        .cancel = cancel_.get()};
    ui::RunOffWindow<ResRun>(
        *this, [maps, language = language_, control, cancel = cancel_] { return GenerateRes(maps, language, control); },
        [this](ui::Finished<ResRun>& finished) { generatorDone(finished); });
}

void TForm1::showProgress(int done, int total) {
    // A posted step can arrive after the run has ended; it is dropped so that it does not light up
    // the taskbar again.
    if (!generating())
        return;
    Progress.setPosition(done);
    taskbar_.set(done, total);
}

void TForm1::generatorDone(ui::Finished<ResRun>& finished) {
    // The flag is released before UpdateRunButton works out the buttons, so that they reflect a
    // finished run.
    cancel_.reset();
    Progress.setVisible(false);
    taskbar_.clear();
    Button4.setText(runCaption_);
    UpdateRunButton();
    const ResRun& run = finished.get();
    // A cancelled run may hold lines for the maps it got through; they are left out, as nothing
    // was written for them.
    if (run.cancelled) {
        Results.add(common::RowFor(kTexts, language_).cancelled);
        return;
    }
    for (const MapOutcome& outcome : run.maps)
        showResults(outcome.lines);
}

}  // namespace resgen
