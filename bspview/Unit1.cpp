#include "Unit1.h"

#include <array>
#include <vector>

#include "Texts.h"
#include "ToolConfigs.h"
#include "common/PathText.h"
#include "common/Launch.h"
#include "common/SharedTexts.h"
#include "ui/FileDialog.h"

namespace bspview {
namespace {

constexpr wchar_t kLanguageFile[] = L"Strathen.ini";

// The folder of a picked file without its trailing backslash, except where
// nothing else would be left.
std::wstring FolderWithoutBackslash(const std::wstring& file) {
    std::wstring folder = common::FolderPart(file);
    if (folder.size() > 1)
        folder.pop_back();
    return folder;
}

}  // namespace

TForm1::TForm1(std::wstring programFolder, std::wstring programPath)
    : programFolder_(std::move(programFolder)),
      settingsPath_(common::ChangeExtension(programPath, L".ini")),
      scriptPath_(common::ChangeExtension(programPath, L".scr")),
      programPath_(std::move(programPath)) {
    create({.caption = L"Strathen", .width = 633, .height = 417, .position = POINT{205, 125}});
    // Every control is in the first view; the frame needs none of them.
    createWhenShown([this] { CreateControls(); });

    onShow = [this] { FormShow(); };
    HLEXE_Set.onClick = [this] { HLEXE_SetClick(); };
    SpecTextures.onClick = [this] { SpecTexturesClick(); };
    TransparencyVal.onChange = [this] { TransparencyValChange(); };
    BrightnessVal.onChange = [this] { BrightnessValChange(); };
    GammaVal.onChange = [this] { GammaValChange(); };
    MovmentSpeedVal.onChange = [this] { MovmentSpeedValChange(); };
    MouseSensinivityVal.onChange = [this] { MouseSensinivityValChange(); };
    BSPview.onClick = [this] { BSPviewClick(); };
    Console.onClick = [this] { ConsoleClick(); };
}

void TForm1::CreateControls() {
    using Align = ui::Label::Align;
    HLEXE_PathLabel.create(*this, {.bounds = {8, 8, 537, 13}});
    HLEXE_Path.create(*this, {.bounds = {8, 24, 537, 21}});
    HLEXE_Set.create(*this, {.bounds = {552, 24, 75, 25}});

    GroupBox1.create(*this, {.bounds = {8, 56, 313, 65}});
    SpawnLab.create(GroupBox1, {.bounds = {8, 16, 297, 13}});
    SpawnEntity.create(GroupBox1, {.bounds = {8, 32, 297, 21},
                                   .items = {L"info_player_start", L"info_player_deathmatch", L"info_player_teamspawn"},
                                   .editable = true});

    // The two launch buttons stand on the form beside GroupBox1.
    BSPview.create(*this, {.bounds = {328, 56, 297, 25}});
    Console.create(*this, {.bounds = {328, 88, 297, 25}});

    GroupBox2.create(*this, {.bounds = {8, 128, 617, 281}, .text = L"BSP_view"});
    GroupBox2_Sub1.create(GroupBox2, {.bounds = {8, 16, 297, 65}});

    const struct {
        ui::ComboBox& list;
        ui::Rect bounds;
        std::vector<std::wstring> items;
    } lists[] = {
        {Resolution, {8, 16, 121, 21}, {L"640x480", L"800x600", L"1024x768", L"1280x720", L"1280x1024", L"1600x1200"}},
        {BPP, {136, 16, 65, 21}, {L"16 bpp", L"32 bpp"}},
        {Herz, {208, 16, 81, 21}, {L"60 Hz", L"70 Hz", L"75 Hz", L"85 Hz", L"90 Hz", L"100 Hz"}},
    };
    for (const auto& row : lists)
        row.list.create(GroupBox2_Sub1, {.bounds = row.bounds, .items = row.items});

    const struct {
        ui::CheckBox& box;
        ui::Container& on;
        ui::Rect bounds;
    } checks[] = {
        {FullScreen, GroupBox2_Sub1, {8, 40, 281, 17}}, {Lighting, GroupBox2, {8, 88, 297, 17}},
        {MouseInvert, GroupBox2, {312, 16, 297, 17}},   {NoClip, GroupBox2, {312, 32, 297, 17}},
        {SpecTextures, GroupBox2, {312, 48, 297, 17}},
    };
    for (const auto& row : checks)
        row.box.create(row.on, {.bounds = row.bounds});

    // Each track bar has a caption and a display of its value above it.
    const struct {
        ui::Label& caption;
        ui::Rect captionBounds;
        ui::Label& display;
        ui::Rect displayBounds;
        Align displayAlign;
        ui::TrackBar& bar;
        ui::Rect barBounds;
        Range range;
        int designedPosition;
        int tickFrequency;
        // One track bar per row: caption, value label, bar and their places.
        // clang-format off
    } tracks[] = {
        {Transparency, {312, 64, 241, 13}, TransparencyDisplay, {560, 64, 40, 13}, Align::Right, TransparencyVal,
         {312, 80, 297, 33}, kTransparencyRange, 0, 16},
        {Brightness, {8, 112, 105, 13}, BrightnessDisplay, {120, 112, 32, 13}, Align::Right, BrightnessVal,
         {8, 128, 150, 33}, kBrightnessRange, 0, 1},
        {Gamma, {160, 112, 105, 13}, GammaDisplay, {272, 112, 32, 13}, Align::Right, GammaVal, {160, 128, 150, 33},
         kGammaRange, 5, 1},
        {MovmentSpeed, {312, 112, 121, 13}, MovmentSpeedDisplay, {440, 112, 16, 13}, Align::Right, MovmentSpeedVal,
         {312, 128, 150, 33}, kSpeedRange, 1, 1},
        {MouseSensinivity, {464, 112, 97, 13}, MouseSensinivityDisplay, {568, 112, 40, 13}, Align::Left,
         MouseSensinivityVal, {464, 128, 150, 33}, kSensitivityRange, 2, 1},
    };
    // clang-format on
    for (const auto& row : tracks) {
        row.caption.create(GroupBox2, {.bounds = row.captionBounds});
        row.display.create(GroupBox2, {.bounds = row.displayBounds, .align = row.displayAlign});
        row.bar.create(GroupBox2, {.bounds = row.barBounds,
                                   .minimum = row.range.minimum,
                                   .maximum = row.range.maximum,
                                   .position = row.designedPosition,
                                   .tickFrequency = row.tickFrequency});
    }

    Edges.create(GroupBox2, {.bounds = {8, 168, 297, 13}, .align = Align::Right});
    EdgesVal.create(GroupBox2,
                    {.bounds = {320, 168, 281, 21}, .items = {kTexts[0].edgeModes.begin(), kTexts[0].edgeModes.end()}});
    BSPtoload.create(GroupBox2, {.bounds = {8, 200, 296, 13}, .align = Align::Right});
    BSP.create(GroupBox2, {.bounds = {320, 192, 249, 21}});
    BSPc.create(GroupBox2, {.bounds = {576, 200, 32, 13}, .text = L".bsp"});
    Instruct.create(GroupBox2, {.bounds = {16, 224, 585, 49}, .align = Align::Centre, .wordWrap = true});
}

void TForm1::FormShow() {
    const BspViewSettings settings = ReadBspSettings(settingsPath_);
    storedGamePath_ = ReadStoredGamePath(settingsPath_);
    shownGamePath_ = settings.Path;
    ShowSettings(settings);
    const int edgeMode = EdgesVal.selectedIndex();
    SetLanguageTexts(common::FindLanguageIndex(programPath_, programFolder_, kLanguageFile));
    EdgesVal.setSelectedIndex(edgeMode);
}

void TForm1::ShowSettings(const BspViewSettings& s) {
    Resolution.setSelectedIndex(s.Resolution);
    BPP.setSelectedIndex(s.BPP);
    Herz.setSelectedIndex(s.Herz);
    FullScreen.setChecked(s.FullScreen);
    Lighting.setChecked(s.Lighting);
    MouseInvert.setChecked(s.MouseInvert);
    NoClip.setChecked(s.NoClip);
    TransparencyVal.setPosition(s.SpecialTexturesTransparency);
    SpecTextures.setChecked(s.SpecialTextures);
    SpecTexturesClick();
    BrightnessVal.setPosition(s.Brightness);
    GammaVal.setPosition(s.Gamma);
    MovmentSpeedVal.setPosition(s.MovmentSpeed);
    MouseSensinivityVal.setPosition(s.MouseSensitivity);
    EdgesVal.setSelectedIndex(s.Edges);
    BSP.setText(s.LoadBSP);
    SpawnEntity.setText(s.SpawnEntity);
    HLEXE_Path.setText(s.Path);
    // A position equal to the designed one changed nothing, so no display was
    // set by the change handlers: set them all.
    TransparencyValChange();
    BrightnessValChange();
    GammaValChange();
    MovmentSpeedValChange();
    MouseSensinivityValChange();
}

void TForm1::SetLanguageTexts(common::LanguageIndex language) {
    if (!common::IsKnownLanguage(language)) {
        close();
        return;
    }
    common::SetMessageLanguage(language);
    const LanguageTexts& t = kTexts[static_cast<size_t>(language)];
    const std::pair<ui::Window*, const wchar_t*> places[] = {
        {&HLEXE_PathLabel, t.pathLabel},
        {&HLEXE_Set, t.browse},
        {&GroupBox1, t.toolGroup},
        {&SpawnLab, t.spawnLabel},
        {&GroupBox2_Sub1, t.videoMode},
        {&FullScreen, t.fullScreen},
        {&Lighting, t.lighting},
        {&Brightness, t.brightness},
        {&Gamma, t.gamma},
        {&MovmentSpeed, t.movementSpeed},
        {&MouseSensinivity, t.mouseSensitivity},
        {&MouseInvert, t.mouseInvert},
        {&NoClip, t.noClip},
        {&SpecTextures, t.specialTextures},
        {&Transparency, t.transparency},
        {&Edges, t.edges},
        {&BSPtoload, t.loadMap},
        {&Instruct, t.instructions},
        {&BSPview, t.launchViewer},
        {&Console, t.openConsole},
    };
    for (const auto& [control, text] : places)
        control->setText(text);
    EdgesVal.setItems({t.edgeModes.begin(), t.edgeModes.end()});
}

void TForm1::TransparencyValChange() { TransparencyDisplay.setText(std::to_wstring(TransparencyVal.position())); }

void TForm1::BrightnessValChange() { BrightnessDisplay.setText(FormatTenths(BrightnessVal.position())); }

void TForm1::GammaValChange() { GammaDisplay.setText(FormatTenths(GammaVal.position())); }

void TForm1::MovmentSpeedValChange() { MovmentSpeedDisplay.setText(std::to_wstring(MovmentSpeedVal.position())); }

void TForm1::MouseSensinivityValChange() {
    MouseSensinivityDisplay.setText(FormatTwentieths(MouseSensinivityVal.position()));
}

void TForm1::SpecTexturesClick() {
    // The transparency only matters while special textures are drawn.
    const bool on = SpecTextures.checked();
    Transparency.setEnabled(on);
    TransparencyVal.setEnabled(on);
    TransparencyDisplay.setEnabled(on);
}

void TForm1::HLEXE_SetClick() {
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    const auto files =
        ui::OpenFileDialog(hwnd(), {.title = texts.openHlExeTitle, .filter = texts.hlExeFilter, .fileMustExist = true});
    if (files.empty())
        return;
    HLEXE_Path.setText(FolderWithoutBackslash(files.front()));
}

BspViewSettings TForm1::CollectSettings() const {
    BspViewSettings s;
    s.SpawnEntity = SpawnEntity.text();
    s.Path = HLEXE_Path.text();
    if (s.Path == shownGamePath_)
        s.Path = storedGamePath_;
    s.Resolution = Resolution.selectedIndex();
    s.BPP = BPP.selectedIndex();
    s.Herz = Herz.selectedIndex();
    s.FullScreen = FullScreen.checked();
    s.Lighting = Lighting.checked();
    s.MouseInvert = MouseInvert.checked();
    s.NoClip = NoClip.checked();
    s.SpecialTexturesTransparency = TransparencyVal.position();
    s.SpecialTextures = SpecTextures.checked();
    s.Brightness = BrightnessVal.position();
    s.Gamma = GammaVal.position();
    s.MovmentSpeed = MovmentSpeedVal.position();
    s.MouseSensitivity = MouseSensinivityVal.position();
    s.Edges = EdgesVal.selectedIndex();
    s.LoadBSP = BSP.text();
    return s;
}

void TForm1::SaveSettings() {
    // The settings file comes last, so that a failed configuration write
    // leaves the stored settings as they were.
    const BspViewSettings settings = CollectSettings();
    WriteToolConfigs(programFolder_, scriptPath_, settings);
    WriteBspSettings(settingsPath_, settings);
}

void TForm1::BSPviewClick() {
    SaveSettings();
    common::LaunchRequest FileRun1;
    FileRun1.directory = programFolder_;
    FileRun1.fileName = programFolder_ + L"BSP_view.exe";
    common::Execute(FileRun1);
}

void TForm1::ConsoleClick() {
    SaveSettings();
    common::LaunchRequest FileRun1;
    FileRun1.directory = programFolder_;
    // No folder: the system finds its own console on the search path.
    FileRun1.fileName = L"cmd.exe";
    common::Execute(FileRun1);
}

}  // namespace bspview
