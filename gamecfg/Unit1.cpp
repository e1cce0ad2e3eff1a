#include "Unit1.h"

#include "ModSearch.h"
#include "PickedConfig.h"
#include "Problems.h"
#include "ReadRefusal.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/PathText.h"
#include "common/FillText.h"
#include "common/LanguageIndex.h"
#include "common/SdkConfig.h"
#include "common/SharedTexts.h"
#include "props/ConfigBuilder.h"
#include "props/TextTrim.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

namespace gamecfg {
namespace {
// The program-wide keys run their action from the event loop, after the key
// has reached its own window, never from inside the key hook.
constexpr UINT kRunShortcut = WM_APP + 1;
constexpr UINT kAutodetectionClosed = WM_APP + 2;

const std::wstring kLanguageFile = L"Cartovex.ini";

// False only when the system says there is no such file or folder; a file
// it cannot look at may still hold configurations.
bool FileIsThere(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// True for a file of 0 bytes: nothing in it can be lost by starting anew.
bool IsEmptyFile(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
           !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}
}  // namespace

TForm1::TForm1(std::wstring programFolder, std::wstring programPath)
    : programFolder_(std::move(programFolder)), programPath_(std::move(programPath)) {
    create({.caption = L"Cartovex   v 1.5", .width = 457, .height = 345});
    // The frame is whole, in its place, before the first show puts it on
    // screen; the controls come after it (createWhenShown).
    centre();
    createWhenShown([this] {
        ui::Button* buttons[] = {&Button1, &Button2, &Button3, &Button4};
        for (int i = 0; i < 4; ++i)
            buttons[i]->create(*this, {.bounds = {8 + 112 * i, 8, 105, 25}, .text = L"Button1"});
        CFGList.create(*this, {.bounds = {8, 40, 441, 145}, .itemHeight = 13});
        CFGInfo.create(*this, {.bounds = {8, 192, 441, 145}, .readOnly = true});
        UpdateButtonStates();
    });

    onShow = [this] { FormShow(); };
    CFGList.onSelectionChange = [this] { CFGListClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    ui::Application::setKeyFilter([this](UINT key) { ApplicationEvents1ShortCut(key); });
}

TForm1::~TForm1() { ui::Application::setKeyFilter(nullptr); }

void TForm1::FormShow() {
    centre();
    SetLanguageTexts(common::FindLanguageIndex(programPath_, programFolder_, kLanguageFile));
    const std::wstring parent =
        common::StripTrailingSeparators(common::FolderPart(common::StripTrailingSeparators(programFolder_)));
    SuiteRoot = common::ReadGamePath(programFolder_ + common::kSdkConfigName, parent) + L"\\";
    try {
        ReadConfigs();
    } catch (const common::Error&) {
        // Show what could be read; the message follows from the handler,
        // or, back from autodetection, from the return, which says as well
        // what was not written.
        FillConfigList();
        if (returningFromAutodetection_ && !listHoldsWholeFile_)
            return;
        throw;
    }
    FillConfigList();
}

void TForm1::ReadConfigs() {
    listHoldsWholeFile_ = false;
    fileIsEmpty_ = false;
    readError_.clear();
    stamp_ = {};
    Configs.ClearConfigs();
    try {
        GameCfgRead read;
        stamp_ = ReadGameCfg(Configs, GameCfgPath(), read);
        if (!read)
            throw common::Error(NotReadWholeText(read, GameCfgPath(), MessageTexts));
    } catch (const common::Error& e) {
        // No file at all leaves nothing unread: the level editor has not
        // made one yet, and the first accepted mods may create it.
        listHoldsWholeFile_ = !FileIsThere(GameCfgPath());
        fileIsEmpty_ = IsEmptyFile(GameCfgPath());
        readError_ = e.message();
        throw;
    }
    listHoldsWholeFile_ = true;
}

void TForm1::SetLanguageTexts(common::LanguageIndex language) {
    const EditorTexts* texts = TextsFor(language);
    if (!texts)
        return;
    common::SetMessageLanguage(language);
    Texts = texts->locale;
    MessageTexts = texts->messages;
    texts_ = texts;
    ui::Button* buttons[] = {&Button1, &Button2, &Button3, &Button4};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setText(texts->mainButtons[i]);
    if (form2_)
        SetAutodetectionTexts();
}

void TForm1::SetAutodetectionTexts() {
    TForm2& form = *form2_;
    form.MessageTexts = texts_->messages;
    form.LabeledEdit1Label.setText(texts_->pathLabel);
    form.Button1.setText(texts_->browse);
    form.Button2.setText(texts_->search);
    form.Label1.setText(texts_->foundLabel);
    form.Button3.setText(texts_->accept);
    form.Button4.setText(texts_->cancel);
}

TForm2& TForm1::Form2() {
    if (form2_)
        return *form2_;
    form2_ = std::make_unique<TForm2>(programPath_);
    form2_->onHide = [this] {
        if (waitingForAutodetection_)
            PostMessageW(hwnd_, kAutodetectionClosed, 0, 0);
    };
    if (texts_)
        SetAutodetectionTexts();
    return *form2_;
}

void TForm1::FillConfigList() {
    CFGList.clear();
    for (const GameConfig& config : Configs.items())
        CFGList.add(config.Name);
    UpdateButtonStates();
}

void TForm1::ShowConfigDetails(int index) {
    CFGInfo.clear();
    if (CFGList.selectedIndex() < 0 || index < 0 || index >= Configs.ConfigCount())
        return;
    const GameConfig config = Configs.GetConfig(index);
    std::vector<std::wstring> lines = {
        Texts.ConfigNameLabel,
        config.Name,
        L"",
        Texts.GamePathLabel,
        config.GameFolder,
        L"",
        Texts.LaunchExeLabel,
        common::NamePart(config.GameExe),
        L"",
        Texts.MapSourcesLabel,
        config.MapSourceFolder,
        L"",
        Texts.CompiledMapsLabel,
        config.CompiledMapFolder,
    };
    if (!config.ModFolder.empty()) {
        lines.push_back(L"");
        lines.push_back(Texts.ModFolderLabel);
        lines.push_back(common::NamePart(config.ModFolder));
    }
    // Only this configuration is checked: a list of 255 costs nothing more.
    if (const auto problems = ConfigProblems(config, programFolder_, MessageTexts); !problems.empty()) {
        lines.push_back(L"");
        lines.push_back(MessageTexts.problemsHeading);
        lines.insert(lines.end(), problems.begin(), problems.end());
    }
    CFGInfo.setLines(lines);
}

void TForm1::CFGListClick() {
    UpdateButtonStates();
    const int selected = CFGList.selectedIndex();
    if (selected >= 0)
        ShowConfigDetails(selected);
}

void TForm1::UpdateButtonStates() {
    const bool selected = CFGList.selectedIndex() >= 0;
    Button1.setEnabled(selected);
    Button2.setEnabled(selected);
}

HWND TForm1::DialogOwner() const {
    // A key pressed inside a box opens the next box over that one.
    if (HWND active = GetActiveWindow(); active && IsWindowVisible(active) && IsWindowEnabled(active))
        return active;
    return form2_ && form2_->visible() ? form2_->hwnd() : hwnd_;
}

void TForm1::WriteChange(const std::function<void(ConfigList&)>& change) {
    RefuseUnlessReadWhole();
    try {
        if (GameCfgChangedSince(stamp_, GameCfgPath())) {
            try {
                ReadConfigs();
            } catch (const common::Error&) {
                // Gone meanwhile: an empty list, which the change may fill.
                RefuseUnlessReadWhole();
            }
        }
        ConfigList changed = Configs;
        change(changed);
        stamp_ = WriteGameCfg(changed, GameCfgPath());
        Configs = std::move(changed);
    } catch (...) {
        // Configs holds what the file holds: the list box shows the same.
        FillConfigList();
        ShowConfigDetails(-1);
        throw;
    }
    FillConfigList();
}

int TForm1::Locate(const ConfigList& list, const GameConfig& picked, int index) const {
    if (const auto at = FindPicked(list, picked, index))
        return *at;
    throw common::Error(common::FillText(MessageTexts.configGone, {GameCfgPath(), picked.Name}));
}

void TForm1::RefuseUnlessReadWhole() const {
    if (!listHoldsWholeFile_)
        throw common::Error(common::FillText(MessageTexts.fileNotReadWhole, {GameCfgPath(), readError_}));
}

bool TForm1::MayWrite() {
    if (listHoldsWholeFile_)
        return true;
    if (!fileIsEmpty_)
        RefuseUnlessReadWhole();
    const bool startAnew = ui::Confirm(DialogOwner(), common::FillText(MessageTexts.emptyFileOffer, {GameCfgPath()}));
    // Read again: the file may have changed while the box was open.
    if (windowGone_ || !startAnew || !IsEmptyFile(GameCfgPath()))
        return false;
    Configs.ClearConfigs();
    stamp_ = WriteGameCfg(Configs, GameCfgPath());
    listHoldsWholeFile_ = true;
    fileIsEmpty_ = false;
    FillConfigList();
    return true;
}

std::optional<std::wstring> TForm1::AskForName(const std::wstring& initial) {
    std::wstring name = ui::InputBox(DialogOwner(), Texts.RenameCaption, Texts.NewNamePrompt, initial);
    if (windowGone_)
        return std::nullopt;
    TrimSpaces(name);
    if (name.empty())
        name = initial;
    if (const auto character = common::FirstNonCp1251(name))
        throw common::Error(common::FillText(MessageTexts.nameNotStorable, {name, GameCfgPath(), *character}));
    return FitText(name);
}

// A configuration with a text GameCfg.wc cannot hold exactly is refused
// before its map source folder is made or the list changes. The name is only
// a suggestion for the name box, which checks the answer.
void TForm1::RefuseUnstorablePaths(const std::wstring& modFolder, GameConfig config) const {
    config.Name.clear();
    if (const auto field = FirstFieldTooLong(config)) {
        const std::wstring& path = TextField(config, *field);
        throw common::Error(common::FillText(
            MessageTexts.modFieldTooLong,
            {modFolder, FieldLabel(*field, MessageTexts), path, common::CountText(MessageTexts.characters, path.size()),
             common::CountText(MessageTexts.characters, kTextLength)}));
    }
    if (const auto unstorable = FirstFieldNotCp1251(config))
        throw common::Error(common::FillText(MessageTexts.modFieldNotStorable,
                                             {modFolder, FieldLabel(unstorable->field, MessageTexts),
                                              TextField(config, unstorable->field), unstorable->character}));
}

void TForm1::AddWithinLimit(ConfigList& list, const GameConfig& config) const {
    if (list.ConfigCount() >= kMaxConfigs)
        throw common::Error(common::FillText(MessageTexts.tooManyConfigs, {std::to_wstring(kMaxConfigs)}));
    list.AddConfig(config);
}

void TForm1::Button1Click() {
    // Refused before the box, so the user types nothing in vain.
    if (!MayWrite())
        return;
    const int index = CFGList.selectedIndex();
    std::optional<GameConfig> picked;
    std::wstring newName;
    if (index >= 0 && index < Configs.ConfigCount()) {
        picked = Configs.GetConfig(index);
        const auto name = AskForName(picked->Name);
        if (!name)
            return;
        newName = *name;
        // A key pressed in the box may have changed the list meanwhile.
        if (CFGList.selectedIndex() < 0)
            picked.reset();
    }
    WriteChange([&](ConfigList& list) {
        if (!picked)
            return;
        const int at = Locate(list, *picked, index);
        GameConfig config = list.GetConfig(at);
        config.Name = newName;
        list.PutConfig(config, at);
    });
    ShowConfigDetails(-1);
}

void TForm1::Button2Click() {
    if (!MayWrite())
        return;
    const int index = CFGList.selectedIndex();
    std::optional<GameConfig> picked;
    if (index >= 0 && index < Configs.ConfigCount()) {
        picked = Configs.GetConfig(index);
        const bool yes = ui::Confirm(DialogOwner(), common::FillText(Texts.DeleteQuestion, {picked->Name}));
        if (windowGone_)
            return;
        // A key pressed in the box may have changed the selection meanwhile.
        if (!yes || CFGList.selectedIndex() < 0)
            picked.reset();
    }
    WriteChange([&](ConfigList& list) {
        if (picked)
            list.DeleteConfig(Locate(list, *picked, index));
    });
    ShowConfigDetails(-1);
}

void TForm1::Button3Click() {
    // Refused before the dialogs, so the user types nothing in vain.
    if (!MayWrite())
        return;
    if (Configs.ConfigCount() >= kMaxConfigs)
        throw common::Error(common::FillText(MessageTexts.tooManyConfigs, {std::to_wstring(kMaxConfigs)}));
    const auto files = ui::OpenFileDialog(
        DialogOwner(),
        {.title = Texts.OpenDialogTitle, .filter = L"liblist.gam|liblist.gam", .defaultExtension = L".gam"});
    if (windowGone_)
        return;
    if (!files.empty()) {
        const std::wstring& liblist = files.front();
        GameConfig config = BuildGameConfig(liblist, programPath_);
        RefuseUnstorablePaths(common::StripTrailingSeparators(common::FolderPart(liblist)), config);
        const auto name = AskForName(config.Name);
        if (!name)
            return;
        config.Name = *name;
        CreateMapSourceFolder(config.MapSourceFolder);
        WriteChange([&](ConfigList& list) { AddWithinLimit(list, config); });
    }
    FillConfigList();
}

void TForm1::Button4Click() {
    TForm2& autodetection = Form2();
    autodetection.Accepted = false;
    autodetection.LabeledEdit1.setText(SuiteRoot + L"hl.exe");
    autodetection.show();
    hide();
    waitingForAutodetection_ = true;
}

void TForm1::AutodetectionClosed() {
    if (!waitingForAutodetection_ || !form2_ || form2_->visible())
        return;
    TForm2& autodetection = *form2_;
    waitingForAutodetection_ = false;
    autodetection.hide();
    returningFromAutodetection_ = true;
    show();  // runs FormShow: language, SDKConfig.ini and GameCfg.wc afresh
    returningFromAutodetection_ = false;
    // A file not read whole is not written, accepted or not: the message
    // says so, or offers to start an empty file anew.
    if (!MayWrite()) {
        autodetection.Accepted = false;
        return;
    }
    std::vector<const GameConfig*> accepted;
    if (autodetection.Accepted) {
        const int entries = autodetection.CheckListBox1.count();
        for (int i = 0; i < entries && i < static_cast<int>(autodetection.FoundConfigs.size()); ++i)
            if (autodetection.CheckListBox1.checked(i))
                accepted.push_back(&autodetection.FoundConfigs[static_cast<size_t>(i)]);
    }
    autodetection.Accepted = false;
    int refused = 0;
    WriteChange([&](ConfigList& list) {
        refused = 0;
        for (const GameConfig* config : accepted) {
            if (list.ConfigCount() >= kMaxConfigs)
                ++refused;
            else
                list.AddConfig(*config);
        }
    });
    if (refused)
        throw common::Error(common::FillText(common::PluralText(MessageTexts.notAdded, static_cast<uint64_t>(refused)),
                                             {std::to_wstring(refused), std::to_wstring(kMaxConfigs)}));
}

void TForm1::ApplicationEvents1ShortCut(UINT virtualKey) {
    switch (virtualKey) {
    case VK_DELETE:
    case VK_INSERT:
    case VK_F2:
    case VK_F1: PostMessageW(hwnd_, kRunShortcut, virtualKey, 0); break;
    default: break;
    }
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kRunShortcut:
        switch (wParam) {
        case VK_DELETE: Button2Click(); break;
        case VK_INSERT: Button3Click(); break;
        case VK_F2: Button1Click(); break;
        case VK_F1: Button4Click(); break;
        default: break;
        }
        return 0;
    case kAutodetectionClosed: AutodetectionClosed(); return 0;
    case WM_DESTROY: windowGone_ = true; return Form::handleMessage(message, wParam, lParam);
    default: return Form::handleMessage(message, wParam, lParam);
    }
}

}  // namespace gamecfg
