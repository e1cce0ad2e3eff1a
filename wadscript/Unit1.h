#pragma once
// Pelsant: collects pictures under texture names; writes the texture script
// "cached.ls" and opens the WAD compiler's batch file "qlumpy.bat", or
// builds the WAD itself, with a preview of each texture.
#include <atomic>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ProjectFile.h"
#include "WadBrowser.h"
#include "Script.h"
#include "WadBuild.h"
#include "common/LanguageIndex.h"
#include "common/ProgramFolder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OffWindow.h"
#include "ui/ProgressBar.h"
#include "ui/TaskbarProgress.h"
#include "ui/Timer.h"
#include "ui/TrackBar.h"
#include "formats/wad/WadFile.h"
#include "imaging/Picture.h"
#include "textures/Convert.h"

namespace wadscript {

class TForm1 : public ui::Form {
public:
    // The list has room for this many entries, not more.
    static constexpr size_t kMaxEntries = 1000;

    // programPath: the running program's file; its folder receives
    // "cached.ls" and the project file and holds "qlumpy.bat" and the
    // language files.
    explicit TForm1(std::wstring programPath = common::ProgramPath());
    // A build still running is cancelled; settings not yet kept are kept.
    ~TForm1() override;

    void FormShow();
    void SetLanguageTexts(common::LanguageIndex index);
    void RefreshList();
    void Button1Click();   // Add
    void Button2Click();   // Rename
    void Button3Click();   // Delete
    void Button4Click();   // Launch
    void BuildWadClick();  // Build WAD, or Cancel while a build runs
    // Files and folders dropped on the window (a folder gives its pictures).
    void FilesDropped(const std::vector<std::wstring>& paths);
    // A WAD or map in its own window (WadBrowser), from the button, a drop
    // or the command line.
    void OpenWadClick();
    void OpenTextureFile(const std::wstring& path);
    // Pelsant's list put into the WAD, its other lumps kept byte for byte.
    void UpdateWad(const std::wstring& wadPath);
    static bool IsTextureFile(const std::wstring& path);
    WadBrowser* browser() const { return browser_.get(); }

    ui::ListBox ListBox1;
    ui::Button Button1;
    ui::Button Button2;
    ui::Button Button3;
    ui::Button Button4;
    ui::Button BuildWad;
    ui::Label BuildHint;
    ui::Button OpenWad;
    ui::FileDialogArgs OpenWadDialog;
    ui::FileDialogArgs OpenDialog1;
    ui::FileDialogArgs SaveDialog1;
    ui::FileDialogArgs BuildDialog;

    // The preview of the selected entry and its settings.
    ui::GroupBox PreviewGroup;
    ui::Label SourceCaption;
    ui::Label TextureCaption;
    ui::Image SourceImage;
    ui::Image TextureImage;
    ui::Label PreviewInfo;
    ui::Label DitherCaption;
    ui::TrackBar Dither;  // percent
    ui::Label AlphaThresholdCaption;
    ui::Edit AlphaThreshold;
    ui::Label KeyColourCaption;
    ui::Edit KeyColour;
    ui::Label FogColourCaption;
    ui::Edit FogColour;
    ui::Label FogIntensityCaption;
    ui::Edit FogIntensity;
    ui::CheckBox BlueSeeThrough;
    ui::Label AutomaticHint;
    // Shown while a build runs, or a preview takes long.
    ui::ProgressBar Progress;

    // The list in display order; it starts empty at every run.
    std::vector<Lumpy> Entries;
    std::wstring NameDialogCaption;
    std::wstring NameDialogPrompt;

    // [General] LumpKind of Pelsant.ini, read anew at each use: the grab
    // word of Launch (qpic when it names none) and the lumps of Build WAD
    // (miptex when it names none). A value other than those two is refused.
    wad::LumpType lumpKind() const;
    wad::LumpType wadLumpType() const;
    const ProjectFile& project() const { return project_; }

    // Work off the window's thread still to come back: a build, a preview,
    // settings not yet written to the project file (they are when they
    // settle, not at every keystroke).
    bool building() const { return buildCancel_ != nullptr; }
    bool previewing() const { return previewRunning_; }
    bool settingsWaiting() const { return waitingSettings_.has_value(); }

private:
    void CreateControls();
    // The entry a picture file makes: its size and, for a BMP file, how it
    // stores its pixels; the decoded picture goes into picture. Throws
    // common::Error naming the file.
    Lumpy loadEntry(const std::wstring& path, imaging::Picture& picture) const;
    // Whether Build WAD would need the picture resized: a side longer than
    // the game draws or, for map textures, not a multiple of 16.
    bool needsResize(const Lumpy& entry) const;
    // Writes the resized copy, which then stands in for the picture.
    void resize(Lumpy& entry, const imaging::Picture& picture) const;
    // fillSettings: a new selection, whose settings go into the fields.
    void showPreview(bool fillSettings = true);
    void clearPreview(const std::wstring& info);
    void settingChanged();
    void setSettingsEnabled(textures::TextureKind kind);

    // The picture of the selected entry as Build WAD reads it: its colours
    // and, for an 8-bit picture, its indices.
    struct ShownPicture {
        imaging::Picture picture;
        std::optional<imaging::IndexedPicture> indexed;
    };
    // Its palette as chosen for settings other than the dithering, which
    // does not change the palette: a move of the slider maps the picture again.
    struct ShownPalette {
        textures::ConvertSettings settings;  // dithering 0
        textures::TextureKind kind = textures::TextureKind::Normal;
        int levels = 0;
        textures::PaletteOfTexture chosen;
    };
    // What one preview needs, taken on the window's thread; and what it gives.
    struct PreviewRequest {
        std::uint64_t generation = 0;
        std::wstring path;
        textures::TextureKind kind = textures::TextureKind::Normal;
        textures::ConvertSettings settings;
        wad::LumpType type = wad::LumpType::Miptex;
        std::shared_ptr<const ShownPicture> picture;  // when already read
        std::shared_ptr<const ShownPalette> palette;  // of that picture, when already chosen
    };
    struct PreviewResult;
    static textures::Texture8 PreviewTexture(const PreviewRequest& request, PreviewResult& result);
    void startPreview(PreviewRequest request);
    void previewDone(ui::Finished<PreviewResult>& finished);
    // The settings of the picture: those being changed, or the project file's.
    textures::ConvertSettings settingsFor(const std::wstring& picturePath) const;
    void keepSettings();
    // Build WAD and Put the list in this WAD: the list built off the window's
    // thread, Build WAD turned Cancel and the progress shown; built is called
    // when the WAD is written.
    void startBuild(const std::wstring& wadPath, bool keepOtherLumps, std::function<void(const WadBuildResult&)> built);
    void buildDone(ui::Finished<WadBuildResult>& finished, const std::function<void(const WadBuildResult&)>& built);
    void showProgress(int done, int total);
    void endProgress();

    std::wstring programPath_;
    std::wstring programFolder_;
    ProjectFile project_;
    // The last language set; the warnings and messages follow it.
    common::LanguageIndex language_ = common::kEnglish;
    // Set while the preview fills the settings, which is no change by the user.
    bool fillingSettings_ = false;
    // The picture of the selected entry, read once for all its previews.
    std::wstring shownPath_;
    std::shared_ptr<const ShownPicture> shownPicture_;
    std::shared_ptr<const ShownPalette> shownPalette_;
    // The newest preview asked for; one runs at a time, and a request that
    // comes meanwhile waits, replacing any that waited before it.
    std::uint64_t previewGeneration_ = 0;
    bool previewRunning_ = false;
    std::optional<PreviewRequest> nextPreview_;
    // Settings being changed, written to the project file when they settle.
    struct WaitingSettings {
        std::wstring path;
        textures::ConvertSettings settings;
    };
    std::optional<WaitingSettings> waitingSettings_;
    ui::Timer settleTimer_;
    // Work that runs longer than this shows the progress bar.
    ui::Timer slowTimer_;
    // Set while a build runs; setting it cancels the build.
    std::shared_ptr<std::atomic<bool>> buildCancel_;
    ui::TaskbarProgress taskbar_;
    std::unique_ptr<WadBrowser> browser_;
    bool openedFromCommandLine_ = false;
};

}  // namespace wadscript
