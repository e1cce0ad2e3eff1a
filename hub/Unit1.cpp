#include "Unit1.h"

#include <algorithm>

#include "RadEditorFiles.h"
#include "Texts.h"
#include "WebAddresses.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/IniFile.h"
#include "common/Launch.h"
#include "common/Registry.h"
#include "common/SdkConfig.h"
#include "common/SharedTexts.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace hub {
namespace {
constexpr COLORREF kBackground = RGB(0x42, 0x4E, 0x62);
constexpr COLORREF kPanelColor = RGB(0x49, 0x56, 0x6D);
constexpr COLORREF kCaptionColor = RGB(0xFF, 0xFF, 0xCC);
constexpr COLORREF kPressedPanelColor = RGB(0x70, 0x80, 0x9E);
constexpr COLORREF kPressedCaptionColor = RGB(0xFF, 0xFF, 0x55);
constexpr COLORREF kLinkColor = RGB(0xFF, 0xFF, 0x00);
// A panel whose file is missing: sunk into the background, its caption grey
// but still easy to read.
constexpr COLORREF kMissingPanelColor = RGB(0x42, 0x4E, 0x62);
constexpr COLORREF kMissingCaptionColor = RGB(0xA8, 0xB0, 0xC0);

constexpr wchar_t kUnnamedUser[] = L"Unnamed User";
constexpr wchar_t kPakExplorerKey[] = L"Software\\QuakeStuff\\PakExplorer\\Options";
constexpr wchar_t kAssociatePak[] = L"AssociatePak";

// The scrolled content reaches 8 pixels below the logo and the link label.
constexpr int kContentHeight = 1296;
}  // namespace

std::wstring ClockText(const SYSTEMTIME& now) {
    const auto twoDigits = [](int value) { return (value < 10 ? L"0" : L"") + std::to_wstring(value); };
    return std::to_wstring(now.wHour) + L":" + twoDigits(now.wMinute) + L":" + twoDigits(now.wSecond) + L"  " +
           twoDigits(now.wDay) + L"." + twoDigits(now.wMonth) + L"." + std::to_wstring(now.wYear);
}

TForm1::TForm1(std::wstring programFolder, std::wstring settingsFile)
    : programFolder_(std::move(programFolder)),
      settingsFile_(settingsFile.empty() ? programFolder_ + common::kSdkConfigName : std::move(settingsFile)) {
    create({.caption = L"Form1",
            .width = 330,
            .height = 483,
            .outerSize = true,
            .sizable = true,
            .background = kBackground});
    setSizeLimits({330, 100}, {330, 0});
    CreateControls();

    onShow = [this] { FormShow(); };
    onResize = [this] { LayOut(); };
    Menu00.onClick = [this] { Menu00Click(); };
    for (size_t i = 0; i < kLanguageItems.size(); ++i)
        (this->*kLanguageItems[i]).onClick = [this, i] { LanguageClick(static_cast<common::LanguageIndex>(i)); };
    Menu20.onClick = [this] { Menu20Click(); };
    Image1.onClick = [this] { Image1Click(); };
    Label1.onClick = [this] { Label1Click(); };
    for (const ToolPanel& tool : kToolPanels) {
        ui::Panel& panel = this->*tool.panel;
        panel.onClick = [this, &tool] { PanelClick(tool); };
        panel.onMouseDown = [this, &tool](ui::MouseButton) { PanelMouseDown(tool); };
        panel.onMouseUp = [this, &tool](ui::MouseButton) { PanelMouseUp(tool); };
    }
    Timer1.onTimer = [this] { Timer1Timer(); };
    StartClock();
}

void TForm1::CreateControls() {
    MainMenu1.create(*this);
    for (const MenuPlace& place : kMenus) {
        if (place.parent)
            (this->*place.parent).add(this->*place.item, {place.text[0], place.shortcut, place.radio});
        else
            MainMenu1.add(this->*place.item, place.text[0]);
    }

    StatusBar1.create(*this, {.panelWidths = {150, 150}});
    ScrollBox1.create(*this, {.contentHeight = kContentHeight, .background = kBackground});
    Hints.create(*this);
    LayOut();
    RECT view;
    GetClientRect(ScrollBox1.hwnd(), &view);
    firstViewHeight_ = ui::Unscale(view.bottom, dpi());
    // The frame (menu, status bar, the empty scroll box) goes on screen with
    // its language; the groups take it as they are made, those of the first
    // view before the first paint, the others after it.
    createWhenShown(
        [this] {
            CreateContent(true);
            afterFirstPaint([this] { CreateContent(false); });
        },
        ShowHandler::BeforeFrame);
}

bool TForm1::InFirstView(const GroupPlace& place) const {
    const GroupPlace& outer = place.parent ? *std::find_if(kGroups.begin(), kGroups.end(),
                                                           [&](const GroupPlace& p) { return p.group == place.parent; })
                                           : place;
    return outer.bounds.top < firstViewHeight_;
}

void TForm1::CreateContent(bool firstView) {
    for (const GroupPlace& place : kGroups) {
        if (InFirstView(place) != firstView)
            continue;
        ui::Container& parent = place.parent ? static_cast<ui::Container&>(this->*place.parent) : ScrollBox1;
        (this->*place.group).create(parent, {place.bounds, place.caption, kBackground});
        if (language_)
            ApplyGroupText(place);
    }
    for (const ToolPanel& tool : kToolPanels) {
        CaptionGroup& group = this->*tool.group;
        if (!group.created() || (this->*tool.panel).created())
            continue;
        (this->*tool.panel)
            .create(group, {.bounds = {8, tool.top, group.bounds().width - 16, 25},
                            .text = tool.caption,
                            .color = kPanelColor,
                            .textColor = kCaptionColor});
        PanelMouseUp(tool);
        if (language_)
            ApplyPanelTexts(tool);
    }
    if (firstView)
        return;
    Image1.create(ScrollBox1, {.bounds = {8, 1256, 32, 32}, .handCursor = true});
    Label1.create(ScrollBox1, {.bounds = {56, 1255, 233, 33},
                               .text = kCommunityLabel,
                               .font = {.face = L"Arial", .bold = true, .italic = true, .underline = true},
                               .color = kLinkColor,
                               .background = kBackground,
                               .wordWrap = true});
}

// The scroll box fills the client area above the status bar.
void TForm1::LayOut() {
    if (!StatusBar1.created() || !ScrollBox1.created())
        return;
    StatusBar1.fitToParent();
    RECT client;
    GetClientRect(hwnd_, &client);
    client.bottom = std::max(client.top, client.bottom - StatusBar1.height());
    ScrollBox1.place(client);
}

void TForm1::FormShow() {
    centre();
    FindMissingTools();
    LoadSettings();
}

// Looked at on each show only: a tool installed while the hub is open shows
// as installed at the next show, and a click tries it anyway.
void TForm1::FindMissingTools() {
    for (size_t i = 0; i < kToolPanels.size(); ++i) {
        const ToolPanel& tool = kToolPanels[i];
        missing_[i] = tool.action != ToolAction::WebPage &&
                      GetFileAttributesW((programFolder_ + tool.file).c_str()) == INVALID_FILE_ATTRIBUTES;
        PanelMouseUp(tool);
    }
}

bool TForm1::NotInstalled(const ToolPanel& tool) const {
    return missing_[static_cast<size_t>(&tool - kToolPanels.data())];
}

void TForm1::LoadSettings() {
    const auto settings = common::ReadLanguageAndNickname(settingsFile_, kUnnamedUser);
    ApplyLanguage(settings.language);
    setText(L"Orvane Mirelka");
    StatusBar1.setPanelText(0, settings.nickname);
}

void TForm1::ApplyLanguage(common::LanguageIndex language) {
    for (size_t i = 0; i < kLanguageItems.size(); ++i)
        (this->*kLanguageItems[i]).setChecked(static_cast<common::LanguageIndex>(i) == language);
    if (!common::IsKnownLanguage(language))
        return;

    const auto index = static_cast<size_t>(language);
    common::SetMessageLanguage(language);
    for (const MenuPlace& place : kMenus)
        (this->*place.item).setText(place.text[index]);
    NicknameCaption = kLanguageTexts[index].nicknameCaption;
    NicknamePrompt = kLanguageTexts[index].nicknamePrompt;
    language_ = language;
    for (const GroupPlace& place : kGroups)
        if ((this->*place.group).created())
            ApplyGroupText(place);
    for (const ToolPanel& tool : kToolPanels)
        if ((this->*tool.panel).created())
            ApplyPanelTexts(tool);
}

void TForm1::ApplyGroupText(const GroupPlace& place) {
    if (const wchar_t* text = place.text[static_cast<size_t>(*language_)])
        (this->*place.group).setText(text);
}

// A missing file adds a line to the hint that says which file the panel
// expects where.
void TForm1::ApplyPanelTexts(const ToolPanel& tool) {
    const auto index = static_cast<size_t>(*language_);
    if (tool.languageCaption[index])
        (this->*tool.panel).setText(tool.languageCaption[index]);
    std::wstring hint = tool.hint[index] ? tool.hint[index] : L"";
    if (NotInstalled(tool))
        hint += (hint.empty() ? L"" : L"\r") +
                common::FillText(kLanguageTexts[index].notInstalled, {tool.file, programFolder_});
    Hints.setHint(this->*tool.panel, hint);
}

// Russian reloads the texts but leaves the window where the user put it;
// every other language shows the window again, centred.
void TForm1::LanguageClick(common::LanguageIndex language) {
    StoreLanguage(language);
    if (language == common::kRussian)
        LoadSettings();
    else
        FormShow();
}

// The language the file already holds is not written again.
void TForm1::StoreLanguage(common::LanguageIndex language) {
    if (common::ReadLanguage(settingsFile_) != language)
        common::WriteLanguage(settingsFile_, language);
}

void TForm1::Menu20Click() {
    const std::wstring current = common::ReadNickname(settingsFile_, kUnnamedUser);
    const auto nickname = ui::InputQuery(hwnd_, NicknameCaption, NicknamePrompt, current);
    // Cancel, an empty answer and the same nickname change nothing.
    if (!nickname || nickname->empty() || *nickname == current)
        return;
    // Written, a longer one would come back cut at the next start, and the
    // cut one would be written back.
    if (!common::IniFile::ReadsBackWhole(*nickname))
        throw common::Error(common::FillText(common::InMessageLanguage(kLanguageTexts).nicknameNotWhole,
                                             {settingsFile_, std::to_wstring(common::IniFile::kMaxTextLength)}));
    common::WriteNickname(settingsFile_, *nickname);
    LoadSettings();
}

void TForm1::Menu00Click() { close(); }

void TForm1::Timer1Timer() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    StatusBar1.setPanelText(1, ClockText(now));
    // Re-armed for just after the next whole second: one tick per second
    // that the clock shows, instead of polling.
    Timer1.start(1000 - now.wMilliseconds + 15);
}

void TForm1::StartClock() { Timer1Timer(); }

void TForm1::Image1Click() { common::OpenUrl(kCommunitySite); }

void TForm1::Label1Click() { common::OpenUrl(kCommunitySite); }

void TForm1::PanelMouseDown(const ToolPanel& tool) {
    (this->*tool.panel).setColors(kPressedPanelColor, kPressedCaptionColor);
}

void TForm1::PanelMouseUp(const ToolPanel& tool) {
    if (NotInstalled(tool))
        (this->*tool.panel).setColors(kMissingPanelColor, kMissingCaptionColor);
    else
        (this->*tool.panel).setColors(kPanelColor, kCaptionColor);
}

void TForm1::PanelClick(const ToolPanel& tool) {
    switch (tool.action) {
    case ToolAction::WebPage: common::OpenUrl(tool.file); return;
    case ToolAction::RadEditor: StartRadEditor(tool); return;
    case ToolAction::PakExplorer: PreparePakExplorer(); break;
    case ToolAction::Launch: break;
    }
    Launch(tool);
}

void TForm1::Launch(const ToolPanel& tool) {
    common::LaunchRequest FileRun1;
    FileRun1.directory = programFolder_ + tool.folder;
    FileRun1.fileName = programFolder_ + tool.file;
    common::Execute(FileRun1);
}

// A RAD file editor that cannot start leaves every file as it was: when it
// is missing the shell's refusal comes before any file moves.
void TForm1::StartRadEditor(const ToolPanel& tool) {
    if (!common::FileExists(programFolder_ + tool.file)) {
        Launch(tool);
        return;
    }
    RadEditorFiles leftovers(programFolder_);
    Launch(tool);
    leftovers.started();
}

// The PAK explorer would otherwise take over the PAK file type at its start.
void TForm1::PreparePakExplorer() {
    // The system's reason follows, so that the user can tell what is wrong.
    if (const LSTATUS status = common::SetRegistryNumber(HKEY_CURRENT_USER, kPakExplorerKey, kAssociatePak, 0);
        status != ERROR_SUCCESS)
        throw common::Error(common::FillText(common::InMessageLanguage(kLanguageTexts).cannotSetData, {kAssociatePak}) +
                            L": " + common::SystemMessage(static_cast<unsigned long>(status)));
}

}  // namespace hub
