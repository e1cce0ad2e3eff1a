#include "Unit2.h"

#include "ModSearch.h"
#include "Problems.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "ui/FileDialog.h"

namespace gamecfg {
namespace {
// The path field is checked on every edit; this slow tick only notices a
// game executable that appears or vanishes while the text stays the same.
constexpr UINT kPathRecheckMs = 500;
}  // namespace

TForm2::TForm2(std::wstring programPath) : programPath_(std::move(programPath)) {
    create({.caption = L"Autodetecting...", .width = 497, .height = 299});
    LabeledEdit1Label.create(*this, {.bounds = {8, 8, 401, 13}});
    LabeledEdit1.create(*this, {.bounds = {8, 24, 401, 21}});
    Button1.create(*this, {.bounds = {416, 24, 75, 25}, .text = L"Button1"});
    Button2.create(*this, {.bounds = {8, 56, 481, 25}, .text = L"Button2"});
    Label1.create(*this, {.bounds = {8, 88, 481, 13}, .text = L"Label1"});
    CheckListBox1.create(*this, {.bounds = {8, 104, 481, 153}});
    Button3.create(*this, {.bounds = {8, 264, 233, 25}, .text = L"Button3"});
    Button4.create(*this, {.bounds = {256, 264, 233, 25}, .text = L"Button4", .id = IDCANCEL});
    Button2.setEnabled(false);

    onShow = [this] { FormShow(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    LabeledEdit1.onChange = [this] { Timer1Timer(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
}

void TForm2::FormShow() {
    centre();
    Timer1Timer();
    Timer1.start(kPathRecheckMs);
}

void TForm2::Button1Click() {
    const auto files = ui::OpenFileDialog(hwnd_, {.filter = MessageTexts.exeFilter});
    if (!files.empty())
        LabeledEdit1.setText(files.front());
}

void TForm2::Timer1Timer() { Button2.setEnabled(common::FileExists(LabeledEdit1.text())); }

void TForm2::Button2Click() {
    const std::wstring gameExe = LabeledEdit1.text();
    FoundMods mods = FindMods(gameExe, programPath_);
    FoundConfigs = std::move(mods.configs);
    FillFoundList();
    const std::wstring folder = common::FolderPart(gameExe);
    std::wstring leftOut;
    if (const LeftOut& out = mods.tooLong; out.count)
        leftOut = common::FillText(
            common::PluralText(MessageTexts.foldersLeftOut, static_cast<uint64_t>(out.count)),
            {std::to_wstring(out.count), folder, common::CountText(MessageTexts.characters, kTextLength),
             FieldLabel(out.field, MessageTexts), out.text,
             common::CountText(MessageTexts.characters, out.text.size())});
    if (const LeftOut& out = mods.notStorable; out.count)
        leftOut +=
            (leftOut.empty() ? L"" : L".\n\n") +
            common::FillText(
                common::PluralText(MessageTexts.foldersNotStorable, static_cast<uint64_t>(out.count)),
                {std::to_wstring(out.count), folder, FieldLabel(out.field, MessageTexts), out.text, out.character});
    if (!leftOut.empty())
        throw common::Error(leftOut);
}

void TForm2::Button3Click() {
    Accepted = true;
    hide();
}

void TForm2::Button4Click() { hide(); }

void TForm2::FillFoundList() {
    std::vector<std::wstring> names;
    for (const GameConfig& config : FoundConfigs) {
        names.push_back(config.Name);
        CreateMapSourceFolder(config.MapSourceFolder);
    }
    CheckListBox1.setItems(names);
}

LRESULT TForm2::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Form::handleMessage(message, wParam, lParam);
    if (message == WM_SHOWWINDOW && !wParam) {
        Timer1.stop();
        if (onHide)
            onHide();
    }
    return result;
}

}  // namespace gamecfg
