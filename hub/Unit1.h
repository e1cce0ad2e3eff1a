#pragma once
// The hub: one panel per tool in eight groups, the language and nickname
// menus, and the nickname and a clock in the status bar.
#include <array>
#include <optional>
#include <string>

#include "CaptionGroup.h"
#include "common/LanguageIndex.h"
#include "common/ProgramFolder.h"
#include "ui/Form.h"
#include "ui/LinkLabel.h"
#include "ui/MainMenu.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/ScrollBox.h"
#include "ui/StatusBar.h"
#include "ui/Timer.h"
#include "ui/ToolTip.h"

namespace hub {

struct ToolPanel;
struct GroupPlace;

class TForm1 : public ui::Form {
public:
    // programFolder ends in a backslash; the settings file defaults to
    // programFolder + "SDKConfig.ini".
    explicit TForm1(std::wstring programFolder = common::ProgramFolder(), std::wstring settingsFile = {});

    ui::ScrollBox ScrollBox1;
    CaptionGroup MappingGroup, CDGroup, content, MDLGroup, TexturingGroup, Coding_Group, Coding_spGroup, Coding_mpGroup,
        CFGGroup, HLGroup;

    ui::Panel Mapping_HAMMER, Mapping_WORLDCRAFT, Mapping_BSPViewer, Mapping_MAPViewer, Mapping_Crafty,
        Mapping_Strathen, Mapping_LeakMarker, Mapping_GenSurf, Mapping_TerraGen, Mapping_RESGEN, Mapping_TBLux;
    ui::Panel CD_Batch, CD_BSP2MAP, CD_WinBSP;
    ui::Panel content_PakExpl, content_PakScape;
    ui::Panel MDL_HLMV, MDL_GUISMDL;
    ui::Panel Texturing_AutoSeamer, Texturing_qlumpy, Texturing_Kestov, Texturing_sprexplorer, Texturing_Wally,
        Texturing_wintextract;
    ui::Panel codingsp_hl, codingsp_cl, codingmp_hl, codingmp_cl, coding_folder, coding_srcres;
    ui::Panel Cfg_Game, Cfg_Assign, Cfg_Yarlen;
    ui::Panel HL_NET, HL_NET64, orvlink, HL_ZHLT;

    ui::Picture Image1;
    ui::LinkLabel Label1;
    ui::StatusBar StatusBar1;
    ui::ToolTip Hints;
    ui::MainMenu MainMenu1;
    ui::MenuItem Menu0, Menu00, Menu1, Lang0, Lang1, Lang2, Menu2, Menu20;
    ui::Timer Timer1;

    // Title and prompt of the nickname box.
    std::wstring NicknameCaption, NicknamePrompt;

    void FormShow();
    void LoadSettings();
    // Puts the texts of a language on the window; another index changes no
    // text and leaves no language item checked.
    void ApplyLanguage(common::LanguageIndex language);

    // The language menu's items, one per language in index order; a click
    // on one stores its language and shows the window in it.
    static constexpr common::LanguageTable<ui::MenuItem TForm1::*> kLanguageItems{&TForm1::Lang0, &TForm1::Lang1,
                                                                                  &TForm1::Lang2};
    void LanguageClick(common::LanguageIndex language);
    void Menu20Click();
    void Menu00Click();
    void Timer1Timer();
    void Image1Click();
    void Label1Click();

    // A panel's click, as its row of the launch table says.
    void PanelClick(const ToolPanel& tool);
    void PanelMouseDown(const ToolPanel& tool);
    void PanelMouseUp(const ToolPanel& tool);
    // Whether the last show found the panel's file missing (then drawn dimmed).
    bool NotInstalled(const ToolPanel& tool) const;

    const std::wstring& programFolder() const { return programFolder_; }
    const std::wstring& settingsFile() const { return settingsFile_; }

private:
    void CreateControls();
    // The scroll box's content in two parts: the groups its first view shows,
    // made before the window shows, and those below it, made after its
    // first paint; each part gets the texts and colours of the last show.
    void CreateContent(bool firstView);
    bool InFirstView(const GroupPlace& place) const;
    void ApplyGroupText(const GroupPlace& place);
    void ApplyPanelTexts(const ToolPanel& tool);
    void LayOut();
    void Launch(const ToolPanel& tool);
    void StartRadEditor(const ToolPanel& tool);
    void StoreLanguage(common::LanguageIndex language);
    void PreparePakExplorer();
    void StartClock();
    void FindMissingTools();

    std::wstring programFolder_;
    std::wstring settingsFile_;
    std::array<bool, 37> missing_{};  // by row of the launch table
    int firstViewHeight_ = 0;         // designed pixels
    // The language the last show put on the window; none before the first.
    std::optional<common::LanguageIndex> language_;
};

// One text per language: English, Ukrainian, Russian. nullptr: the place keeps
// its designed text (or has no hint) in that language.
using Texts = common::LanguageTable<const wchar_t*>;

// What a panel's click does besides or instead of starting its file.
enum class ToolAction {
    Launch,       // start the file
    RadEditor,    // move the RAD editor's leftovers out of its way, then start
    PakExplorer,  // switch off the PAK explorer's own association, then start
    WebPage,      // open the web address in the file column
};

// One row of the launch table: the panel, where it sits, what it starts and
// its texts in each language (English, Ukrainian, Russian; nullptr: none, or
// the designed caption).
struct ToolPanel {
    ui::Panel TForm1::*panel;
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* file;    // relative to the program folder, or a web address
    const wchar_t* folder;  // working folder relative to the program folder ("" = the folder itself)
    CaptionGroup TForm1::*group;
    int top;
    ToolAction action = ToolAction::Launch;
    Texts hint = {};
    Texts languageCaption = {};
};

extern const std::array<ToolPanel, 37> kToolPanels;

// "H:MM:SS  DD.MM.YYYY": hours and year unpadded.
std::wstring ClockText(const SYSTEMTIME& now);

}  // namespace hub
