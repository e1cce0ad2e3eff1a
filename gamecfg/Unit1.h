#pragma once
// The editor's main window: lists the level editor's game configurations and
// renames, deletes, creates and autodetects them, writing GameCfg.wc back
// after every change.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Texts.h"
#include "Unit2.h"
#include "common/ProgramFolder.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "formats/wcfile/WCFile.h"

namespace gamecfg {

class TForm1 : public ui::Form {
public:
    // The program's folder (ending in a backslash) holds GameCfg.wc,
    // SDKConfig.ini and Cartovex.ini; its path names the ".def" redirection
    // file and the settings file of the configuration builder.
    explicit TForm1(std::wstring programFolder = common::ProgramFolder(),
                    std::wstring programPath = common::ProgramPath());
    ~TForm1() override;

    ui::Button Button1;
    ui::Button Button2;
    ui::Button Button3;
    ui::Button Button4;
    ui::ListBox CFGList;
    ui::Memo CFGInfo;
    // The autodetection window, made when first wanted (a window of its
    // own and eight controls, which the start need not wait for) and hidden
    // until Autodetect shows it.
    TForm2& Form2();

    ConfigList Configs;
    Locale Texts;
    Messages MessageTexts = TextsFor(common::kEnglish)->messages;
    // The game's root folder followed by a backslash.
    std::wstring SuiteRoot;

    void FormShow();
    void SetLanguageTexts(common::LanguageIndex language);
    void FillConfigList();
    void ShowConfigDetails(int index);
    void CFGListClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Enables Rename and Delete exactly when a configuration is selected.
    void UpdateButtonStates();
    // Brings the main window back once the autodetection window has gone
    // and adds what the user accepted there.
    void AutodetectionClosed();
    void ApplicationEvents1ShortCut(UINT virtualKey);

    std::wstring GameCfgPath() const { return programFolder_ + L"GameCfg.wc"; }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Gives the autodetection window the texts of the language set last.
    void SetAutodetectionTexts();
    // Reads GameCfg.wc afresh into Configs and notes how far it was read.
    // Throws its read error after taking in what could be read.
    void ReadConfigs();
    // Writes the user's one change: applied to Configs, or, when another
    // program has written GameCfg.wc since it was read, to what the file
    // holds now. Whether written or not, the list box, Configs and the file
    // then agree. change throws when it cannot be applied.
    void WriteChange(const std::function<void(ConfigList&)>& change);
    // The index of the configuration picked at index before (FindPicked), or
    // throws, naming it, when the file no longer holds it.
    int Locate(const ConfigList& list, const GameConfig& picked, int index) const;
    void RefuseUnstorablePaths(const std::wstring& modFolder, GameConfig config) const;
    void AddWithinLimit(ConfigList& list, const GameConfig& config) const;
    // Throws, naming the file and why, while the list does not hold all of
    // GameCfg.wc: writing it then would lose what could not be read.
    void RefuseUnlessReadWhole() const;
    // Whether an action may go on to write GameCfg.wc: the list holds all of
    // it, or it was empty and the user chose to start a new file, which is
    // then written. Otherwise throws as RefuseUnlessReadWhole, or, when the
    // user declined the new file, is false.
    bool MayWrite();
    // Asks for a name in the name box: the trimmed answer, or initial for an
    // empty one. Nothing when the main window was closed meanwhile. Throws
    // for a name that GameCfg.wc cannot hold.
    std::optional<std::wstring> AskForName(const std::wstring& initial);
    // The window the boxes belong to: the active one of ours, or the
    // autodetection window while it stands in for the hidden main window.
    HWND DialogOwner() const;

    std::wstring programFolder_;
    std::wstring programPath_;
    bool waitingForAutodetection_ = false;
    std::unique_ptr<TForm2> form2_;
    // The texts of the language set last; none before the first.
    const EditorTexts* texts_ = nullptr;
    // Whether the last show read all that GameCfg.wc holds (true also when
    // there is no such file), so writing the list loses nothing.
    bool listHoldsWholeFile_ = false;
    // Whether that file was empty (0 bytes): then a new one loses nothing.
    bool fileIsEmpty_ = false;
    // What the last read or write of GameCfg.wc saw, so that a write notices
    // another program's.
    GameCfgStamp stamp_;
    // Set while the main window comes back from autodetection.
    bool returningFromAutodetection_ = false;
    // Why the last show could not read GameCfg.wc whole.
    std::wstring readError_;
    // Set once the main window is destroyed: an action that was waiting in a
    // box then ends without touching the list or the file.
    bool windowGone_ = false;
};

}  // namespace gamecfg
