#pragma once
// Kestov's sprite window: a sprite's pictures animated as the game draws
// them, its type and texture format changed in the file, new sprites made
// from pictures, and sprites saved back as pictures.
#include <optional>
#include <string>
#include <vector>

#include "SpriteBuild.h"
#include "SpritePreview.h"
#include "common/LanguageIndex.h"
#include "formats/spr/SprFile.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace spriteattr {

class TForm2 : public ui::Form {
public:
    TForm2();

    // Texts of the window and its messages for 0, 1 or 2; any other index
    // keeps the designed (English) ones.
    void SetLanguageTexts(common::LanguageIndex language);
    // Shows the sprite file; throws common::Error naming it when it is no
    // sprite the game loads (the window then keeps what it showed).
    void OpenSprite(const std::wstring& path);

    const std::wstring& spritePath() const { return path_; }
    const std::optional<spr::Sprite>& sprite() const { return sprite_; }
    size_t shownPicture() const { return picture_; }
    // The settings a new sprite gets from the window's fields; throws
    // common::Error for a tile size or threshold that cannot be read.
    SpriteSettings NewSpriteSettings() const;

    ui::Image Preview;
    ui::Button Previous, PlayPause, Next;
    ui::Label FrameInfo, SizeInfo;
    ui::Label TypeCaption, FormatCaption, BackgroundCaption;
    ui::ComboBox TypeList, FormatList, BackgroundList;
    ui::Button ChangeInFile;
    ui::GroupBox NewGroup;
    ui::Label TileCaption, DitherCaption, ThresholdCaption;
    ui::Edit Tile, Threshold;
    ui::ComboBox DitherList;
    ui::CheckBox AsSheet;
    ui::Button OpenButton, NewButton, SaveButton;
    ui::Timer Animation;

    ui::FileDialogArgs OpenDialog1, PicturesDialog, SaveSpriteDialog, SavePicturesDialog;

    void OpenButtonClick();
    void NewButtonClick();
    void SaveButtonClick();
    void ChangeInFileClick();
    void PreviousClick();
    void NextClick();
    void PlayPauseClick();
    void AnimationTimer();

private:
    void showPicture(size_t index);
    void showInfo();
    void setPlaying(bool playing);
    void fillLists();

    common::LanguageIndex language_ = common::kEnglish;
    std::wstring path_;
    std::optional<spr::Sprite> sprite_;
    std::vector<int> durations_;
    size_t picture_ = 0;
};

}  // namespace spriteattr
