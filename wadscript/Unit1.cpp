/*
 * Runs the main window: a list of pictures with texture names, a preview with conversion settings,
 * and the ways to turn the list into a WAD. List lines stand in the order of Entries, so a
 * selected index is used directly on Entries, and RefreshList must follow a change to it. Edited
 * settings wait in waitingSettings_ until a timer, another entry, a build or the destructor stores
 * them in the project. Builds and previews work off the window on copied or shared data and come
 * back through buildDone and previewDone, which alone touch the controls with their results.
 */
#include "Unit1.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

#include "ExtractTexts.h"
#include "LumpKind.h"
#include "PictureFolder.h"
#include "Preview.h"
#include "QlumpyChecks.h"
#include "Texts.h"
#include "Warnings.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/Launch.h"
#include "common/ConsoleOutput.h"
#include "common/ProgramFolder.h"
#include "common/SharedTexts.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "WadBuild.h"
#include "imaging/Picture.h"
#include "imaging/Resize.h"

namespace wadscript {
using namespace imaging;
using namespace textures;
using wad::LumpType;
namespace {
// The fallback language file, which also holds LumpKind.
constexpr wchar_t kSettingsFile[] = L"Pelsant.ini";
// Resized copies of pictures, beside cached.ls.
constexpr wchar_t kResizedFolder[] = L"Resized\\";

// How long a change of the settings waits for the next before it is written
// to the project file, and how long work runs before its progress shows.
constexpr UINT kSettleMilliseconds = 600;
constexpr UINT kSlowMilliseconds = 500;

// Text of a number with one decimal, used for the preview's PSNR. Identical pictures have an
// infinite PSNR, and infinity fails the comparison below; so does NaN, which is why the test is
// written as a negation.
std::wstring OneDecimal(double value) {
    if (!(value < 1e9))
        return L"∞";
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1f", value);
    return text;
}

}  // namespace

// The parameter is moved from, so the folder is taken from the member programPath_, and the
// project path in turn from programFolder_. The members must therefore stay declared in that order
// in the class.
TForm1::TForm1(std::wstring programPath)
    : programPath_(std::move(programPath)),
      programFolder_(common::FolderPart(programPath_)),
      project_(programFolder_ + kProjectFileName) {
    // The frame is whole before the first show, which puts it on screen
    // before the windows are made (createWhenShown).
    create({.caption = L"Pelsant", .width = 609, .height = 457, .acceptFiles = true});
    centre();
    createWhenShown([this] { CreateControls(); });
    // Needs the window handle, so it comes after create.
    taskbar_.setWindow(hwnd());

    // The English texts hold until FormShow finds the language and SetLanguageTexts replaces them.
    OpenDialog1 = {.filter = kTexts[common::kEnglish].openFilter};
    SaveDialog1 = {.defaultExtension = L".wad", .fileMustExist = false, .overwritePrompt = false};
    // Build WAD may replace a WAD of another tool, so it asks first.
    BuildDialog = {.defaultExtension = L".wad", .fileMustExist = false, .overwritePrompt = true};

    onShow = [this] { FormShow(); };
    onDropFiles = [this](const std::vector<std::wstring>& paths) { FilesDropped(paths); };
    OpenWad.onClick = [this] { OpenWadClick(); };
    OpenWadDialog = {.filter = ExtractTextsFor(common::kEnglish).openFilter};
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    BuildWad.onClick = [this] { BuildWadClick(); };
    ListBox1.onSelectionChange = [this] { showPreview(); };
    Dither.onChange = [this] { settingChanged(); };
    BlueSeeThrough.onClick = [this] { settingChanged(); };
    for (ui::Edit* edit : {&AlphaThreshold, &KeyColour, &FogColour, &FogIntensity})
        edit->onChange = [this] { settingChanged(); };
    // keepSettings stops this timer itself, so one start leads to one store.
    settleTimer_.onTimer = [this] { keepSettings(); };
    // Fires once per start. The work may have ended in the meantime, so it is checked again before
    // the bar shows. A build sets a position of its own; a preview has no count to show, hence the
    // marquee for it alone.
    slowTimer_.onTimer = [this] {
        slowTimer_.stop();
        if (building() || previewRunning_) {
            Progress.setVisible(true);
            if (!building()) {
                Progress.setMarquee(true);
                taskbar_.setGoingOn();
            }
        }
    };
}

// Makes the child windows with English texts, which SetLanguageTexts replaces later. PreviewGroup
// is the parent of the preview controls and has to be created before them.
void TForm1::CreateControls() {
    ListBox1.create(*this, {.bounds = {8, 8, 473, 153}, .itemHeight = 13});
    struct ButtonPlace {
        ui::Button& button;
        const wchar_t* caption;
    };
    const ButtonPlace buttons[] = {{Button1, L"Button1"},
                                   {Button2, L"Button2"},
                                   {Button3, L"Button3"},
                                   {Button4, L"Button4"},
                                   {BuildWad, kTexts[common::kEnglish].buildWad}};
    // Steps of 120 put the five buttons at 8, 128, 248, 368 and 488, the last in line with OpenWad
    // and the hint above it.
    int left = 8;
    for (const auto& [button, caption] : buttons) {
        button.create(*this, {.bounds = {left, 168, 113, 25}, .text = caption});
        left += 120;
    }
    OpenWad.create(*this, {.bounds = {488, 8, 113, 25}, .text = ExtractTextsFor(common::kEnglish).openFile});
    BuildHint.create(*this,
                     {.bounds = {488, 40, 113, 121}, .text = kTexts[common::kEnglish].buildHint, .wordWrap = true});

    const LanguageTexts& english = kTexts[common::kEnglish];
    PreviewGroup.create(*this, {.bounds = {8, 200, 593, 249}, .text = english.preview});
    SourceCaption.create(PreviewGroup, {.bounds = {8, 16, 160, 13}, .text = english.picture});
    TextureCaption.create(PreviewGroup, {.bounds = {176, 16, 160, 13}, .text = english.texture});
    constexpr COLORREF kImageBackground = RGB(0x50, 0x50, 0x50);
    SourceImage.create(PreviewGroup, {.bounds = {8, 32, 160, 160}, .background = kImageBackground});
    TextureImage.create(PreviewGroup, {.bounds = {176, 32, 160, 160}, .background = kImageBackground});
    PreviewInfo.create(PreviewGroup, {.bounds = {344, 16, 241, 40}, .wordWrap = true});
    DitherCaption.create(PreviewGroup, {.bounds = {344, 60, 241, 13}});
    Dither.create(PreviewGroup, {.bounds = {344, 74, 241, 24}, .maximum = 100, .position = 75, .tickFrequency = 25});
    struct EditRow {
        ui::Label& caption;
        ui::Edit& edit;
        const wchar_t* text;
    };
    const EditRow rows[] = {{AlphaThresholdCaption, AlphaThreshold, english.alphaThreshold},
                            {KeyColourCaption, KeyColour, english.keyColour},
                            {FogColourCaption, FogColour, english.fogColour},
                            {FogIntensityCaption, FogIntensity, english.fogIntensity}};
    // Rows of 24 put the four fields at 104, 128, 152 and 176, which leaves top at 200 for the
    // check box and 224 for the hint. A row added here moves those two down, and the group is 249
    // high.
    int top = 104;
    for (const auto& [caption, edit, text] : rows) {
        caption.create(PreviewGroup, {.bounds = {344, top + 3, 172, 13}, .text = text});
        edit.create(PreviewGroup, {.bounds = {520, top, 65, 20}});
        top += 24;
    }
    BlueSeeThrough.create(PreviewGroup,
                          {.bounds = {344, top, 241, 17}, .text = english.blueSeeThrough, .checked = true});
    AutomaticHint.create(PreviewGroup, {.bounds = {344, top + 24, 241, 13}, .text = english.automatic});
    Progress.create(*this, {.bounds = {488, 145, 113, 16}, .visible = false});
}

// Asks a running build to stop without waiting here for it; the flag is shared with the build, so
// it outlives this window. Settings still waiting for the timer are stored now, as the timer will
// not fire again.
TForm1::~TForm1() {
    if (buildCancel_)
        *buildCancel_ = true;
    ui::Guarded([this] { keepSettings(); });
}

// Runs at each show: the language is looked up and the list filled again, but the files of the
// command line are opened the first time only.
void TForm1::FormShow() {
    SetLanguageTexts(common::FindLanguageIndex(programPath_, programFolder_, kSettingsFile));
    RefreshList();
    // "Pelsant.exe file.wad" (the shell's Open with) opens the file at once.
    if (!openedFromCommandLine_) {
        // Set before the loop, so that a file that throws is not tried again at the next show. The
        // arguments after it stay unopened.
        openedFromCommandLine_ = true;
        for (const std::wstring& argument : common::ProgramArguments())
            if (IsTextureFile(argument))
                OpenTextureFile(argument);
    }
}

// Goes by the name alone, in either case of letters. A folder called "old.wad" passes as well, so
// FilesDropped asks separately whether the path is a folder.
bool TForm1::IsTextureFile(const std::wstring& path) {
    const std::wstring name = common::LowerLatin(common::NamePart(path));
    return name.ends_with(L".wad") || name.ends_with(L".bsp");
}

void TForm1::OpenWadClick() {
    const auto chosen = ui::OpenFileDialog(hwnd(), OpenWadDialog);
    if (!chosen.empty())
        OpenTextureFile(chosen.front());
}

// One browser window is made at the first use and used again for later files. It is shown after
// Open, so a file that throws there does not bring up the window.
void TForm1::OpenTextureFile(const std::wstring& path) {
    if (!browser_) {
        browser_ = std::make_unique<WadBrowser>(hwnd());
        browser_->onUpdateWad = [this](const std::wstring& wadPath) { UpdateWad(wadPath); };
    }
    browser_->Open(path, language_);
    browser_->show();
}

// Builds the listed pictures into an existing WAD and keeps its other lumps (the true given to
// startBuild). An empty list is refused before the question is asked, and nothing starts without a
// yes.
void TForm1::UpdateWad(const std::wstring& wadPath) {
    const ExtractTexts& texts = ExtractTextsFor(language_);
    if (building())
        return;  // Build WAD is Cancel meanwhile; one build at a time
    if (Entries.empty())
        throw common::Error(texts.listEmpty);
    if (!ui::Confirm(browser_ ? browser_->hwnd() : hwnd(), UpdateQuestionText(wadPath, Entries.size(), language_)))
        return;
    // The count is taken now, because the list can change before the build ends. The browser may
    // have moved on to another file by then, so its path is compared before it is opened again.
    startBuild(wadPath, true, [this, wadPath, count = Entries.size()](const WadBuildResult&) {
        // The WAD window shows the WAD as it is now, if it still shows it.
        if (browser_ && browser_->file() && browser_->file()->path == wadPath)
            browser_->Open(wadPath, language_);
        ui::ShowMessage(browser_ ? browser_->hwnd() : hwnd(), UpdatedText(wadPath, count, language_),
                        MB_ICONINFORMATION | MB_OK);
    });
}

// The kind for Launch: it goes into the script and the bitmap checks. It hands Qpic to
// ReadLumpKind where wadLumpType hands Miptex, so the two may differ and must not be swapped.
LumpType TForm1::lumpKind() const { return ReadLumpKind(programFolder_, LumpType::Qpic, language_); }

// The kind for Build WAD, and for what depends on it here: the size a picture is fitted to and the
// mip levels of the preview.
LumpType TForm1::wadLumpType() const { return ReadLumpKind(programFolder_, LumpType::Miptex, language_); }

// Changes the language of the dialogs, controls, browser and messages. An unknown index changes
// nothing, which also keeps it from being used on kTexts. The dither caption and the preview's
// line are not set here but by showPreview, so a caller refreshes the list afterwards, as FormShow
// does.
void TForm1::SetLanguageTexts(common::LanguageIndex index) {
    if (!common::IsKnownLanguage(index))
        return;
    language_ = index;
    common::SetMessageLanguage(index);
    const LanguageTexts& texts = kTexts[static_cast<size_t>(index)];
    OpenDialog1.title = texts.openTitle;
    OpenDialog1.filter = texts.openFilter;
    NameDialogCaption = texts.nameCaption;
    NameDialogPrompt = texts.namePrompt;
    SaveDialog1.title = texts.saveTitle;
    SaveDialog1.filter = texts.saveFilter;
    BuildDialog.title = texts.buildTitle;
    BuildDialog.filter = texts.buildFilter;
    OpenWadDialog.title = ExtractTextsFor(index).openTitle;
    OpenWadDialog.filter = ExtractTextsFor(index).openFilter;
    if (browser_)
        browser_->SetLanguageTexts(index);
    // Every control here gets a fixed text; the ones whose text holds a number are left to
    // showPreview and previewDone.
    const std::pair<ui::Window*, const wchar_t*> places[] = {
        {&Button1, texts.add},
        {&Button2, texts.rename},
        {&Button3, texts.remove},
        {&Button4, texts.launch},
        {&BuildWad, texts.buildWad},
        {&BuildHint, texts.buildHint},
        {&OpenWad, ExtractTextsFor(index).openFile},
        {&PreviewGroup, texts.preview},
        {&SourceCaption, texts.picture},
        {&TextureCaption, texts.texture},
        {&AlphaThresholdCaption, texts.alphaThreshold},
        {&KeyColourCaption, texts.keyColour},
        {&FogColourCaption, texts.fogColour},
        {&FogIntensityCaption, texts.fogIntensity},
        {&AutomaticHint, texts.automatic},
        {&BlueSeeThrough, texts.blueSeeThrough},
    };
    for (const auto& [window, text] : places)
        window->setText(text);
}

// Fills the list box again from Entries, in the same order. The selection is lost, so the preview
// is cleared with it.
void TForm1::RefreshList() {
    // A full list of 1000 lines would otherwise be painted line by line.
    SendMessageW(ListBox1.hwnd(), WM_SETREDRAW, FALSE, 0);
    ListBox1.clear();
    for (const Lumpy& entry : Entries)
        ListBox1.add(ListLine(entry));
    SendMessageW(ListBox1.hwnd(), WM_SETREDRAW, TRUE, 0);
    // Turning redraw on again does not repaint what changed while it was off, so the box is
    // invalidated.
    InvalidateRect(ListBox1.hwnd(), nullptr, TRUE);
    showPreview();  // the selection is gone
}

// Reads a picture into an entry and hands the decoded pixels back through picture, so that a
// resize need not read the file again. TextureName stays empty for the caller to fill. Throws when
// the file cannot be read or decoded.
Lumpy TForm1::loadEntry(const std::wstring& path, Picture& picture) const {
    // Read once: the picture, and qlumpy's checks need the BMP headers.
    const std::string bytes = ReadPictureFile(path, language_);
    picture = DecodePicture(bytes, path, language_);
    Lumpy entry{.SourcePath = path, .Width = picture.width, .Height = picture.height};
    const auto bitmap = ParseBitmap(bytes);
    // A file that does not parse as a bitmap is entered as 32 bits and not a BMP, which lets
    // CheckBitmap tell it apart.
    entry.Format = bitmap ? bitmap->format : BitmapFormat{.bitsPerPixel = 32, .bmpFile = false};
    return entry;
}

// True when the size Build WAD's lump kind calls for differs from the entry's on either side.
bool TForm1::needsResize(const Lumpy& entry) const {
    const PictureSize fitted = FittedSize(entry.Width, entry.Height, wadLumpType());
    return fitted.width != entry.Width || fitted.height != entry.Height;
}

// Writes a resized copy and makes the entry stand for it: path, size and format change together.
// From then on the settings are looked up under the copy's path, not the original's.
void TForm1::resize(Lumpy& entry, const Picture& picture) const {
    const PictureSize fitted = FittedSize(picture.width, picture.height, wadLumpType());
    const Picture resized = Resized(picture, fitted.width, fitted.height);
    try {
        entry.SourcePath = WriteResizedCopy(resized, entry.SourcePath, programFolder_ + kResizedFolder);
    } catch (const common::Error& e) {
        // A failed write leaves SourcePath unassigned, so it still names the original. The copy's
        // path is worked out again here to name both files in the message.
        const std::wstring copy = ResizedCopyPath(resized, entry.SourcePath, programFolder_ + kResizedFolder);
        throw common::Error(
            common::FillText(MessagesFor(language_).resizedCopy, {entry.SourcePath, copy, e.message()}));
    }
    entry.Width = resized.width;
    entry.Height = resized.height;
    entry.Format = BitmapFormat{.bitsPerPixel = 32, .bmpFile = false};
}

// Adds one picture: choose, load, offer a resize, ask for the name, check, and append. Entries is
// touched only at the end, so leaving at an earlier question or an error adds nothing. A no to the
// resize keeps the picture at its own size and goes on.
void TForm1::Button1Click() {
    // Refused before the dialog, so that no pick is asked for in vain.
    if (Entries.size() >= kMaxEntries)
        throw common::Error(common::FillText(MessagesFor(language_).listFull,
                                             {common::CountText(MessagesFor(language_).pictures, kMaxEntries)}));
    const auto chosen = ui::OpenFileDialog(hwnd(), OpenDialog1);
    if (chosen.empty()) {
        RefreshList();
        return;
    }
    Picture picture;
    Lumpy entry = loadEntry(chosen.front(), picture);
    if (needsResize(entry)) {
        const PictureSize fitted = FittedSize(entry.Width, entry.Height, wadLumpType());
        // One side over the limit is enough for the question about large pictures; otherwise the
        // size merely does not fit the lump kind.
        const bool tooLarge = entry.Width > kMaxTextureSide || entry.Height > kMaxTextureSide;
        const std::wstring question = common::FillText(
            tooLarge ? MessagesFor(language_).resizeLargeQuestion : MessagesFor(language_).resizeQuestion,
            {common::NamePart(entry.SourcePath), std::to_wstring(entry.Width), std::to_wstring(entry.Height),
             std::to_wstring(fitted.width), std::to_wstring(fitted.height), std::to_wstring(kMaxTextureSide)});
        if (ui::Confirm(hwnd(), question))
            resize(entry, picture);
    }

    // Named as /build and a dropped picture name it, so that '{', '!' and
    // the like keep their meaning; OK takes the name as offered.
    const auto answer = ui::InputQuery(hwnd(), NameDialogCaption, NameDialogPrompt, TextureNameOfFile(chosen.front()));
    if (!answer)
        return;
    CheckTextureName(*answer, language_);
    entry.TextureName = *answer;
    // The new picture is not in the list yet, so npos stands where a rename passes the entry's own
    // index.
    std::vector<Finding> findings = CheckNameInList(*answer, Entries, std::wstring::npos);
    // Another kind of picture is for Build WAD; Launch still lists it.
    for (Finding& finding : CheckBitmap(entry, lumpKind())) {
        if (finding.problem != Problem::NotBmpFile)
            findings.push_back(std::move(finding));
    }
    // Findings do not forbid the entry; they are put to the user, and without findings nothing is
    // asked.
    if (!findings.empty() && !ui::Confirm(hwnd(), KeepQuestion(entry, findings, language_)))
        return;
    Entries.push_back(std::move(entry));
    RefreshList();
}

// Sorts what was dropped: WADs and maps go to the browser, folders are replaced by the pictures
// found in them, and other paths are taken as pictures. A file that fails is noted in refused and
// the rest go on, so one message at the end covers the whole drop.
void TForm1::FilesDropped(const std::vector<std::wstring>& paths) {
    const MessageTexts& messages = MessagesFor(language_);
    std::vector<std::wstring> files;
    std::vector<std::wstring> refused;
    // A dropped WAD or map opens (the last of them); pictures are added.
    std::vector<std::wstring> dropped;
    for (const std::wstring& path : paths) {
        if (IsTextureFile(path) && !common::FolderExists(path))
            OpenTextureFile(path);
        else
            dropped.push_back(path);
    }
    if (dropped.empty())
        return;
    for (const std::wstring& path : dropped) {
        if (!common::FolderExists(path)) {
            files.push_back(path);
            continue;
        }
        const std::vector<std::wstring> pictures = PictureFilesIn(path);
        if (pictures.empty())
            refused.push_back(common::FillText(messages.noPictures, {path}));
        files.insert(files.end(), pictures.begin(), pictures.end());
    }
    // Named after their files; the checks and questions come at Launch and
    // Build WAD, not once per dropped picture. Each file is read once: the
    // pictures to resize are kept until the question is answered.
    std::vector<Lumpy> added;
    // The size_t is an index into added, so added may only grow until these resizes are done.
    std::vector<std::pair<size_t, Picture>> toResize;
    for (const std::wstring& file : files) {
        // Pictures accepted in this drop count towards the limit as well, since they reach Entries
        // only at the end. The loop stops here, so the limit is reported once and the remaining
        // files are not read.
        if (Entries.size() + added.size() >= kMaxEntries) {
            refused.push_back(common::FillText(messages.listFull, {common::CountText(messages.pictures, kMaxEntries)}));
            break;
        }
        try {
            Picture picture;
            Lumpy entry = loadEntry(file, picture);
            entry.TextureName = TextureNameOfFile(file);
            // added.size() is the index the entry is about to get, so this has to come before the
            // push_back. The picture is moved, not copied, as it is not needed again here.
            if (needsResize(entry))
                toResize.emplace_back(added.size(), std::move(picture));
            added.push_back(std::move(entry));
        } catch (const common::Error& e) {
            refused.push_back(e.message());
        }
    }
    if (!toResize.empty() &&
        ui::Confirm(hwnd(), common::FillText(common::PluralText(messages.resizeDropped, toResize.size()),
                                             {std::to_wstring(toResize.size()), std::to_wstring(kMaxTextureSide)}))) {
        // A picture whose copy cannot be written is not added: the message
        // lists it among the files not added.
        std::vector<bool> failed(added.size());
        // A failure is marked instead of erased at once. With pictures 1 and 3 to resize, erasing
        // 1 would shift 3 to 2, and the next resize would change the wrong entry.
        for (const auto& [index, picture] : toResize) {
            try {
                resize(added[index], picture);
            } catch (const common::Error& e) {
                refused.push_back(e.message());
                failed[index] = true;
            }
        }
        // Now that no index is needed any more, the entries without a failure are moved over in
        // their order.
        std::vector<Lumpy> kept;
        for (size_t i = 0; i < added.size(); ++i)
            if (!failed[i])
                kept.push_back(std::move(added[i]));
        added = std::move(kept);
    }
    // After a no to the resize, the pictures are added here at their own size.
    Entries.insert(Entries.end(), added.begin(), added.end());
    RefreshList();
    if (!refused.empty()) {
        std::wstring lines;
        for (const std::wstring& line : refused)
            lines += (lines.empty() ? L"" : L"\n") + line;
        ui::ShowMessage(hwnd(), common::FillText(messages.notAdded, {lines}), MB_ICONWARNING | MB_OK);
    }
}

// Renames the selected entry. No selection or an empty answer leaves the name alone, and the list
// is filled again either way.
void TForm1::Button2Click() {
    const int selected = ListBox1.selectedIndex();
    if (selected >= 0 && static_cast<size_t>(selected) < Entries.size()) {
        Lumpy& entry = Entries[static_cast<size_t>(selected)];
        const std::wstring answer = ui::InputBox(hwnd(), NameDialogCaption, NameDialogPrompt, entry.TextureName);
        if (!answer.empty()) {
            CheckTextureName(answer, language_);
            // Only the name changes, so only the name is checked again.
            const std::vector<Finding> findings = CheckNameInList(answer, Entries, static_cast<size_t>(selected));
            // The question is asked about a copy that carries the new name, so the entry keeps its
            // old one until the user agrees.
            Lumpy renamed = entry;
            renamed.TextureName = answer;
            if (findings.empty() || ui::Confirm(hwnd(), KeepQuestion(renamed, findings, language_)))
                entry.TextureName = answer;
        }
    }
    RefreshList();
}

// Takes the entry off the list; its picture file and stored settings are not touched. Without a
// selection the index is negative and nothing is erased.
void TForm1::Button3Click() {
    const int selected = ListBox1.selectedIndex();
    if (selected >= 0 && static_cast<size_t>(selected) < Entries.size())
        Entries.erase(Entries.begin() + selected);
    RefreshList();
}

// Hands the list to qlumpy: checks it, asks where the WAD goes, writes the script and starts the
// batch file.
void TForm1::Button4Click() {
    // Asked before the file name, so that a "No" costs the user nothing.
    const LumpType kind = lumpKind();
    // The whole list is checked against the kind the script will use. An empty question means
    // there is nothing to ask.
    const std::wstring question = LaunchQuestion(Entries, CheckEntries(Entries, kind), language_);
    if (!question.empty() && !ui::Confirm(hwnd(), question))
        return;
    const auto wadPath = ui::SaveFileDialog(hwnd(), SaveDialog1);
    if (!wadPath)
        return;
    // The script is written in full before the batch file starts. If the write throws, nothing is
    // started.
    common::WriteFileReplacing(programFolder_ + L"cached.ls", BuildTextureScript(*wadPath, Entries, kind, language_));
    common::Execute({.fileName = programFolder_ + L"qlumpy.bat", .directory = programFolder_});
}

// The button has two roles, told apart by buildCancel_: while it is set the click asks the running
// build to stop, otherwise it starts a new one.
void TForm1::BuildWadClick() {
    if (buildCancel_) {
        *buildCancel_ = true;
        BuildWad.setEnabled(false);  // until the build has stopped
        return;
    }
    const MessageTexts& messages = MessagesFor(language_);
    if (Entries.empty())
        throw common::Error(messages.buildEmpty);
    const auto wadPath = ui::SaveFileDialog(hwnd(), BuildDialog);
    if (!wadPath)
        return;
    // Runs later, from buildDone, so path and count are copies, while the texts are looked up then
    // in the language of that moment.
    startBuild(*wadPath, false, [this, path = *wadPath, count = Entries.size()](const WadBuildResult& result) {
        const MessageTexts& texts = MessagesFor(language_);
        ui::ShowMessage(
            hwnd(),
            common::FillText(texts.built, {path, common::CountText(texts.textures, count),
                                           std::to_wstring(result.converted), std::to_wstring(result.reused)}),
            MB_ICONINFORMATION | MB_OK);
    });
}

// Starts a build off the window and returns at once; built is called on success, after the
// controls are back. The pictures, names and settings are copied into sources, so edits to the
// list meanwhile do not reach the build. Callers make sure that no other build runs and that the
// list is not empty.
void TForm1::startBuild(const std::wstring& wadPath, bool keepOtherLumps,
                        std::function<void(const WadBuildResult&)> built) {
    // The sources take their settings straight from project_, which does not know the waiting
    // ones. Without this call a change made just before the click would be missing from the WAD.
    keepSettings();
    std::vector<WadSource> sources;
    sources.reserve(Entries.size());
    for (const Lumpy& entry : Entries)
        sources.push_back({entry.SourcePath, entry.TextureName, project_.settingsFor(entry.SourcePath)});
    // Shared between the window, which sets it, and the work, which reads it through the plain
    // pointer in control. The work's lambda captures cancel too, so the flag lives on when the
    // window lets go of it.
    const auto cancel = std::make_shared<std::atomic<bool>>(false);
    buildCancel_ = cancel;
    BuildWad.setText(kTexts[static_cast<size_t>(language_)].cancel);
    Progress.setMaximum(static_cast<int>(sources.size()));
    Progress.setPosition(0);
    Progress.setVisible(true);
    taskbar_.set(0, static_cast<int>(sources.size()));
    // Progress is reported from the work, so it is posted to the window and not shown directly.
    // The post is obtained here, before the work starts.
    const BuildControl control{
        .progress = [post = windowPost(), this](
                        int done, int total) { post->post([this, done, total] { showProgress(done, total); }); },
        .cancel = cancel.get(),
        .keepOtherLumps = keepOtherLumps};
    ui::RunOffWindow<WadBuildResult>(
        *this,
        [sources = std::move(sources), path = wadPath, type = wadLumpType(), language = language_, control, cancel] {
            // The namespace is needed: inside this class plain BuildWad names the button.
            return wadscript::BuildWad(sources, path, type, language, control);
        },
        [this, built = std::move(built)](ui::Finished<WadBuildResult>& finished) { buildDone(finished, built); });
}

// A posted report can arrive after the build has ended; it must not move the bar then.
void TForm1::showProgress(int done, int total) {
    if (!building())
        return;
    Progress.setPosition(done);
    taskbar_.set(done, total);
}

// Builds and previews share the bar, so it goes only when neither runs. Callers clear their own
// mark first, or this returns without effect.
void TForm1::endProgress() {
    if (building() || previewRunning_)
        return;
    slowTimer_.stop();
    Progress.setVisible(false);
    Progress.setMarquee(false);
    taskbar_.clear();
}

// Ends a build, whether it finished, was cancelled or failed. The button and the bar are put right
// before finished.get(), which throws the build's error, so a failed build still leaves the window
// ready for the next.
void TForm1::buildDone(ui::Finished<WadBuildResult>& finished,
                       const std::function<void(const WadBuildResult&)>& built) {
    // Has to precede endProgress, which does nothing while a build counts as running.
    buildCancel_.reset();
    BuildWad.setText(kTexts[static_cast<size_t>(language_)].buildWad);
    BuildWad.setEnabled(true);
    endProgress();
    WadBuildResult result;
    try {
        result = finished.get();
    } catch (const common::Error& e) {
        throw common::Error(common::FillText(MessagesFor(language_).notBuilt, {e.message()}));
    }
    // A cancelled build ends without a message.
    if (!result.cancelled)
        built(result);
}

// Empties both pictures and shows info in their place, for no selection or a preview that failed.
void TForm1::clearPreview(const std::wstring& info) {
    SourceImage.clear();
    TextureImage.clear();
    PreviewInfo.setText(info);
    setSettingsEnabled(TextureKind::Normal);
    // setSettingsEnabled turns the dithering on for any kind, so it is turned off after that call.
    Dither.setEnabled(false);
}

// Enables the settings that matter for the kind: threshold, key colour and blue for a transparent
// texture, fog for water, neither group for others. Dithering applies to all of them.
void TForm1::setSettingsEnabled(TextureKind kind) {
    const bool transparent = kind == TextureKind::Transparent;
    const bool water = kind == TextureKind::Water;
    // The casts give the braced list a single element type, which the range-for needs, as the
    // controls are of different classes.
    for (ui::Window* control : {static_cast<ui::Window*>(&AlphaThreshold), static_cast<ui::Window*>(&KeyColour),
                                static_cast<ui::Window*>(&AlphaThresholdCaption),
                                static_cast<ui::Window*>(&KeyColourCaption), static_cast<ui::Window*>(&BlueSeeThrough)})
        control->setEnabled(transparent);
    for (ui::Window* control :
         {static_cast<ui::Window*>(&FogColour), static_cast<ui::Window*>(&FogIntensity),
          static_cast<ui::Window*>(&FogColourCaption), static_cast<ui::Window*>(&FogIntensityCaption)})
        control->setEnabled(water);
    Dither.setEnabled(true);
}

// What a preview gives back to the window.
struct TForm1::PreviewResult {
    // The value of previewGeneration_ when this preview was asked for; previewDone compares it
    // with the current one.
    std::uint64_t generation = 0;
    std::wstring path;
    // Shared and constant, so the window can keep the picture and palette and lend them to the
    // next preview without copying the pixels.
    std::shared_ptr<const ShownPicture> picture;
    std::shared_ptr<const ShownPalette> palette;
    textures::TextureKind kind = TextureKind::Normal;
    int width = 0, height = 0;
    std::vector<std::uint32_t> source, texture;  // the pixels shown
    double psnr = 0;
    std::wstring error;  // what kept the preview from being made
};

// Level 0 of what Build WAD writes for the picture: an 8-bit picture taken as
// it is where it can be, else the palette chosen with the mip levels of a
// map texture in view. The palette is chosen again only when something
// other than the dithering changed.
Texture8 TForm1::PreviewTexture(const PreviewRequest& request, PreviewResult& result) {
    const Picture& picture = result.picture->picture;
    const int levels = BuildLevels(request.type, picture.width, picture.height);
    if (result.picture->indexed) {
        if (std::optional<Texture8> exact =
                ExactTexture(*result.picture->indexed, request.kind, request.settings, levels))
            return std::move(*exact);
    }
    ConvertSettings paletteSettings = request.settings;
    // Dithering is set to 0 in the settings kept for comparison, so a move of the slider from 75
    // to 50 finds the same palette and only maps the pixels again.
    paletteSettings.dither = 0;
    const std::shared_ptr<const ShownPalette>& known = result.palette;
    if (!known || known->settings != paletteSettings || known->kind != request.kind || known->levels != levels)
        result.palette = std::make_shared<const ShownPalette>(
            ShownPalette{paletteSettings, request.kind, levels,
                         ChooseTexturePalette(picture, request.kind, request.settings, levels)});
    // The palette took all the levels into account, but just level 0 is shown, so one level is
    // mapped.
    return MapTexture(result.palette->chosen, request.settings.dither, 1);
}

// Brings the preview in line with the selected entry. With fillSettings the fields are loaded from
// the entry's settings; settingChanged passes false, so that a field being typed in is not
// overwritten and its settings go on waiting for the timer.
void TForm1::showPreview(bool fillSettings) {
    const LanguageTexts& texts = kTexts[static_cast<size_t>(language_)];
    const MessageTexts& messages = MessagesFor(language_);
    const int selected = ListBox1.selectedIndex();
    ++previewGeneration_;  // whatever runs now is for something else
    nextPreview_.reset();
    // Another entry may be selected now, so the settings still waiting for the one before are
    // stored first.
    if (fillSettings)
        keepSettings();
    if (selected < 0 || static_cast<size_t>(selected) >= Entries.size()) {
        clearPreview(messages.selectEntry);
        // 75 is the position the slider is created with.
        DitherCaption.setText(common::FillText(texts.dither, {L"75"}));
        return;
    }
    const Lumpy& entry = Entries[static_cast<size_t>(selected)];
    const ConvertSettings settings = settingsFor(entry.SourcePath);
    const TextureKind kind = KindOfTexture(entry.TextureName, L"");
    if (fillSettings) {
        // Filling the controls can set off their change handlers. The flag makes settingChanged
        // ignore these, or half-filled fields would be taken as the user's settings.
        fillingSettings_ = true;
        Dither.setPosition(static_cast<int>(std::lround(settings.dither * 100.0f)));
        AlphaThreshold.setText(std::to_wstring(settings.alphaThreshold));
        KeyColour.setText(ColourText(settings.keyColour));
        FogColour.setText(ColourText(settings.fogColour));
        // An absent intensity shows as an empty field, which settingChanged reads back as
        // automatic.
        FogIntensity.setText(settings.fogIntensity ? std::to_wstring(*settings.fogIntensity) : L"");
        BlueSeeThrough.setChecked(settings.blueSeeThrough);
        fillingSettings_ = false;
    }
    DitherCaption.setText(common::FillText(texts.dither, {std::to_wstring(Dither.position())}));
    // The decoded picture is used again when only the settings or the name changed. Windows paths
    // ignore case, and so does the comparison.
    const bool samePicture = shownPicture_ && _wcsicmp(shownPath_.c_str(), entry.SourcePath.c_str()) == 0;
    PreviewRequest request{previewGeneration_,
                           entry.SourcePath,
                           kind,
                           settings,
                           wadLumpType(),
                           samePicture ? shownPicture_ : nullptr,
                           samePicture ? shownPalette_ : nullptr};
    // One preview runs at a time and at most one waits. Of three quick changes the first runs, the
    // second waits, and the third takes the second's place, so the second is never worked out.
    if (previewRunning_)
        nextPreview_ = std::move(request);
    else
        startPreview(std::move(request));
}

// Starts a preview off the window; the caller sees to it that none is running. The work uses the
// request and a copy of the language, not the window's members.
void TForm1::startPreview(PreviewRequest request) {
    previewRunning_ = true;
    // A running build already shows its progress, so the delayed bar is not needed.
    if (!building())
        slowTimer_.start(kSlowMilliseconds);
    ui::RunOffWindow<PreviewResult>(
        *this,
        [request = std::move(request), language = language_] {
            PreviewResult result{.generation = request.generation,
                                 .path = request.path,
                                 .picture = request.picture,
                                 .palette = request.palette,
                                 .kind = request.kind};
            // A common::Error travels back as text in the result. A picture decoded before the
            // fault comes back with it and can be used for the next try.
            try {
                if (!result.picture) {
                    const std::string bytes = ReadPictureFile(request.path, language);
                    // Both forms come from the same bytes: the colours for display and comparison,
                    // the indexed one, where there is one, for PreviewTexture to take over as it
                    // is.
                    result.picture = std::make_shared<const ShownPicture>(
                        ShownPicture{DecodePicture(bytes, request.path, language), imaging::DecodeIndexed(bytes)});
                }
                const Texture8 texture = PreviewTexture(request, result);
                result.width = texture.width;
                result.height = texture.height;
                result.source = ShownPixels(result.picture->picture);
                result.texture = ShownPixels(texture);
                result.psnr = Psnr(result.picture->picture, texture, request.kind);
            } catch (const common::Error& e) {
                result.error = e.message();
            }
            return result;
        },
        [this](ui::Finished<PreviewResult>& finished) { previewDone(finished); });
}

// Takes a finished preview back. The waiting one is started before the result is opened, since
// get() can throw and the waiting request would then be stuck.
void TForm1::previewDone(ui::Finished<PreviewResult>& finished) {
    previewRunning_ = false;
    if (nextPreview_) {
        PreviewRequest next = std::move(*nextPreview_);
        nextPreview_.reset();
        startPreview(std::move(next));
    } else {
        endProgress();
    }
    PreviewResult& result = finished.get();
    // Kept even when the result is out of date, as the decoded picture may serve a later request.
    // Path, picture and palette change together, because showPreview trusts the path to tell what
    // the other two belong to.
    if (result.picture) {
        shownPath_ = result.path;
        shownPicture_ = result.picture;
        shownPalette_ = result.palette;
    }
    // If this is preview 5 and 6 has been asked for since, showing it would put the wrong picture
    // beside the current entry.
    if (result.generation != previewGeneration_)
        return;  // another entry or other settings were asked for since
    const MessageTexts& messages = MessagesFor(language_);
    if (!result.error.empty()) {
        clearPreview(common::FillText(messages.previewOf, {result.error}));
        return;
    }
    SourceImage.setPixels(result.picture->picture.width, result.picture->picture.height, result.source);
    TextureImage.setPixels(result.width, result.height, result.texture);
    PreviewInfo.setText(
        common::FillText(common::PluralText(messages.previewInfo, static_cast<uint64_t>(result.height)),
                         {std::to_wstring(result.width), std::to_wstring(result.height), OneDecimal(result.psnr)}));
    setSettingsEnabled(result.kind);
}

// Settings not stored yet come before the project's, so the preview and the next change build on
// what the user last entered.
ConvertSettings TForm1::settingsFor(const std::wstring& picturePath) const {
    if (waitingSettings_ && waitingSettings_->path == picturePath)
        return waitingSettings_->settings;
    return project_.settingsFor(picturePath);
}

// Stores the waiting settings, if there are any, and stops the timer. It can be called at any
// time, and a second call does nothing.
void TForm1::keepSettings() {
    settleTimer_.stop();
    if (!waitingSettings_)
        return;
    const WaitingSettings waiting = std::move(*waitingSettings_);
    // Cleared before the store, so a store that throws is not repeated by later calls.
    waitingSettings_.reset();
    project_.store(waiting.path, waiting.settings);
}

// Takes the settings from the controls for the selected entry, sets them waiting and asks for a
// new preview. It starts from the entry's present settings, so a field that does not parse leaves
// its old value in place.
void TForm1::settingChanged() {
    const int selected = ListBox1.selectedIndex();
    if (fillingSettings_ || selected < 0 || static_cast<size_t>(selected) >= Entries.size())
        return;
    const std::wstring& path = Entries[static_cast<size_t>(selected)].SourcePath;
    const ConvertSettings before = settingsFor(path);
    ConvertSettings settings = before;
    settings.dither = static_cast<float>(Dither.position()) / 100.0f;
    // A field is taken once it holds a whole value; while it is being typed
    // the setting before stays. An empty field is automatic.
    settings.blueSeeThrough = BlueSeeThrough.checked();
    if (const auto threshold = NumberFromText(AlphaThreshold.text(), 0, 255))
        settings.alphaThreshold = *threshold;
    // Three outcomes: an empty field resets the colour to automatic, a valid one sets it, and a
    // half-typed one leaves it alone.
    const auto colourOf = [](const ui::Edit& edit, std::optional<Rgb>& colour) {
        const std::wstring text = edit.text();
        if (text.empty())
            colour.reset();
        else if (const auto parsed = ColourFromText(text))
            colour = parsed;
    };
    colourOf(KeyColour, settings.keyColour);
    colourOf(FogColour, settings.fogColour);
    const std::wstring intensity = FogIntensity.text();
    if (intensity.empty())
        settings.fogIntensity.reset();
    else if (const auto parsed = NumberFromText(intensity, 0, 255))
        settings.fogIntensity = parsed;
    // Typing that does not yet make a new value ends here, with no store and no new preview; only
    // the caption is brought up to date.
    if (settings == before) {
        DitherCaption.setText(
            common::FillText(kTexts[static_cast<size_t>(language_)].dither, {std::to_wstring(Dither.position())}));
        return;
    }
    // There is room for one picture's waiting settings, so those of another are stored before they
    // would be overwritten.
    if (waitingSettings_ && waitingSettings_->path != path)
        keepSettings();
    waitingSettings_ = WaitingSettings{path, settings};
    // Started again at each change, so dragging the slider writes the project once it has rested
    // for 600 ms, not at every step.
    settleTimer_.start(kSettleMilliseconds);
    showPreview(false);
}

}  // namespace wadscript
