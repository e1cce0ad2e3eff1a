#pragma once
// The BSP viewer front end: edits the settings of the viewer and its console
// tools, writes their configuration files and starts the viewer or a console.
#include <string>

#include "BspSettings.h"
#include "common/LanguageIndex.h"
#include "common/ProgramFolder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/TrackBar.h"

namespace bspview {

class TForm1 : public ui::Form {
public:
    // programFolder ends in a backslash; the settings and script files are
    // named after programPath.
    explicit TForm1(std::wstring programFolder = common::ProgramFolder(),
                    std::wstring programPath = common::ProgramPath());

    ui::Label HLEXE_PathLabel;
    ui::Edit HLEXE_Path;
    ui::Button HLEXE_Set;
    ui::GroupBox GroupBox1;
    ui::Label SpawnLab;
    ui::ComboBox SpawnEntity;
    ui::GroupBox GroupBox2;
    ui::GroupBox GroupBox2_Sub1;
    ui::ComboBox Resolution;
    ui::ComboBox BPP;
    ui::ComboBox Herz;
    ui::CheckBox FullScreen;
    ui::CheckBox Lighting;
    ui::CheckBox MouseInvert;
    ui::CheckBox NoClip;
    ui::CheckBox SpecTextures;
    ui::Label Transparency;
    ui::Label TransparencyDisplay;
    ui::TrackBar TransparencyVal;
    ui::Label Brightness;
    ui::Label BrightnessDisplay;
    ui::TrackBar BrightnessVal;
    ui::Label Gamma;
    ui::Label GammaDisplay;
    ui::TrackBar GammaVal;
    ui::Label MovmentSpeed;
    ui::Label MovmentSpeedDisplay;
    ui::TrackBar MovmentSpeedVal;
    ui::Label MouseSensinivity;
    ui::Label MouseSensinivityDisplay;
    ui::TrackBar MouseSensinivityVal;
    ui::Label Edges;
    ui::ComboBox EdgesVal;
    ui::Label BSPtoload;
    ui::Edit BSP;
    ui::Label BSPc;
    ui::Label Instruct;
    ui::Button BSPview;
    ui::Button Console;

    // Reads the settings, fills the controls, then sets the language's texts
    // and keeps the edge mode that the new item texts would clear.
    void FormShow();
    // 0, 1 or 2 sets every text; any other index closes the window.
    void SetLanguageTexts(common::LanguageIndex language);

    void TransparencyValChange();
    void BrightnessValChange();
    void GammaValChange();
    void MovmentSpeedValChange();
    void MouseSensinivityValChange();
    void SpecTexturesClick();
    void HLEXE_SetClick();
    void BSPviewClick();
    void ConsoleClick();

    // Writes the three configuration files, then Strathen.ini, from the controls.
    void SaveSettings();
    BspViewSettings CollectSettings() const;

    const std::wstring& settingsPath() const { return settingsPath_; }
    const std::wstring& scriptPath() const { return scriptPath_; }

private:
    void CreateControls();
    void ShowSettings(const BspViewSettings& settings);

    std::wstring programFolder_;
    std::wstring settingsPath_;
    std::wstring scriptPath_;
    std::wstring programPath_;
    // The path field as the last show filled it, and the game path the
    // settings file held then: while the field is unchanged, the stored path
    // is written back, also one whose hl.exe could not be seen.
    std::wstring shownGamePath_;
    std::wstring storedGamePath_;
};

}  // namespace bspview
