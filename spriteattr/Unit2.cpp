#include "Unit2.h"

#include <algorithm>

#include "SpriteFile.h"
#include "SpriteFolder.h"
#include "SpriteSettings.h"
#include "Texts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/PathText.h"
#include "common/SharedTexts.h"
#include "imaging/Animation.h"
#include "ui/Dialogs.h"

namespace spriteattr {
namespace {

constexpr wchar_t kCaption[] = L"Kestov";

const LanguageTexts& TextsOf(common::LanguageIndex language) {
    return kTexts[common::IsKnownLanguage(language) ? static_cast<size_t>(language) : 0];
}

template <size_t N>
std::vector<std::wstring> Items(const std::array<const wchar_t*, N>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

TForm2::TForm2() {
    const LanguageTexts& english = kTexts[common::kEnglish];
    create({.caption = kCaption, .width = 560, .height = 383});
    Preview.create(*this, {.bounds = {8, 8, 300, 300}, .background = RGB(0x50, 0x50, 0x50)});
    Previous.create(*this, {.bounds = {8, 316, 40, 25}, .text = L"<"});
    PlayPause.create(*this, {.bounds = {52, 316, 96, 25}, .text = english.pause});
    Next.create(*this, {.bounds = {152, 316, 40, 25}, .text = L">"});
    FrameInfo.create(*this, {.bounds = {200, 322, 108, 13}});
    SizeInfo.create(*this, {.bounds = {320, 8, 232, 30}, .wordWrap = true});

    struct ListRow {
        ui::Label& caption;
        ui::ComboBox& list;
        int top;
    };
    for (const auto& [caption, list, top] : {ListRow{TypeCaption, TypeList, 44}, ListRow{FormatCaption, FormatList, 88},
                                             ListRow{BackgroundCaption, BackgroundList, 170}}) {
        caption.create(*this, {.bounds = {320, top, 232, 13}});
        list.create(*this, {.bounds = {320, top + 16, 232, 21}});
    }
    ChangeInFile.create(*this, {.bounds = {320, 132, 232, 25}});

    NewGroup.create(*this, {.bounds = {320, 220, 232, 121}});
    TileCaption.create(NewGroup, {.bounds = {8, 20, 156, 13}});
    Tile.create(NewGroup, {.bounds = {168, 17, 56, 20}});
    DitherCaption.create(NewGroup, {.bounds = {8, 46, 100, 13}});
    DitherList.create(NewGroup, {.bounds = {112, 42, 112, 21}});
    ThresholdCaption.create(NewGroup, {.bounds = {8, 72, 156, 13}});
    Threshold.create(NewGroup, {.bounds = {168, 69, 56, 20}, .text = L"128"});
    AsSheet.create(NewGroup, {.bounds = {8, 96, 216, 17}});

    struct ButtonPlace {
        ui::Button& button;
        int left;
    };
    for (const auto& [button, left] :
         {ButtonPlace{OpenButton, 8}, ButtonPlace{NewButton, 192}, ButtonPlace{SaveButton, 376}})
        button.create(*this, {.bounds = {left, 350, 176, 25}});

    OpenDialog1 = {.filter = english.filter};
    PicturesDialog = {.filter = english.picturesFilter, .multiSelect = true};
    SaveSpriteDialog = {
        .filter = english.filter, .defaultExtension = L".spr", .fileMustExist = false, .overwritePrompt = true};
    // The pictures written are named after the file chosen (name_1.png ...):
    // the window asks about those itself.
    SavePicturesDialog = {.filter = english.pngFilter, .defaultExtension = L".png", .fileMustExist = false};

    Previous.onClick = [this] { PreviousClick(); };
    Next.onClick = [this] { NextClick(); };
    PlayPause.onClick = [this] { PlayPauseClick(); };
    ChangeInFile.onClick = [this] { ChangeInFileClick(); };
    OpenButton.onClick = [this] { OpenButtonClick(); };
    NewButton.onClick = [this] { NewButtonClick(); };
    SaveButton.onClick = [this] { SaveButtonClick(); };
    BackgroundList.onSelectionChange = [this] { showPicture(picture_); };
    Animation.onTimer = [this] { AnimationTimer(); };

    SetLanguageTexts(common::kEnglish);
    BackgroundList.setSelectedIndex(static_cast<int>(Backdrop::Chequer));
    DitherList.setSelectedIndex(0);
    showInfo();
}

void TForm2::SetLanguageTexts(common::LanguageIndex language) {
    if (!common::IsKnownLanguage(language))
        return;
    language_ = language;
    common::SetMessageLanguage(language);
    const LanguageTexts& texts = TextsOf(language);
    const std::pair<ui::Window&, const wchar_t*> captions[] = {
        {TypeCaption, texts.typeCaption},
        {FormatCaption, texts.formatCaption},
        {BackgroundCaption, texts.backgroundCaption},
        {ChangeInFile, texts.change},
        {NewGroup, texts.newGroup},
        {TileCaption, texts.tileCaption},
        {DitherCaption, texts.ditherCaption},
        {ThresholdCaption, texts.thresholdCaption},
        {AsSheet, texts.asSheet},
        {OpenButton, texts.open},
        {NewButton, texts.newSprite},
        {SaveButton, texts.toPictures},
    };
    for (const auto& [control, text] : captions)
        control.setText(text);
    fillLists();
    OpenDialog1.title = texts.title;
    OpenDialog1.filter = texts.filter;
    PicturesDialog.title = texts.picturesTitle;
    PicturesDialog.filter = texts.picturesFilter;
    SaveSpriteDialog.title = texts.saveSpriteTitle;
    SaveSpriteDialog.filter = texts.filter;
    SavePicturesDialog.title = texts.savePicturesTitle;
    SavePicturesDialog.filter = texts.pngFilter;
    setPlaying(Animation.running());
    showInfo();
}

void TForm2::fillLists() {
    const LanguageTexts& texts = TextsOf(language_);
    const std::pair<ui::ComboBox&, std::vector<std::wstring>> lists[] = {
        {TypeList, Items(texts.types)},
        {FormatList, Items(texts.formats)},
        {BackgroundList, Items(texts.backgrounds)},
        {DitherList, Items(texts.ditherChoices)},
    };
    for (const auto& [list, items] : lists) {
        const int selected = list.selectedIndex();
        list.setItems(items);
        list.setSelectedIndex(selected);
    }
}

void TForm2::OpenSprite(const std::wstring& path) {
    spr::Sprite sprite = ReadSprite(path);
    path_ = path;
    sprite_ = std::move(sprite);
    durations_ = PictureDurationsMs(*sprite_);
    TypeList.setSelectedIndex(static_cast<int>(sprite_->type));
    FormatList.setSelectedIndex(static_cast<int>(sprite_->format));
    setText(common::NamePart(path) + L" - " + kCaption);
    showInfo();
    showPicture(0);
    setPlaying(durations_.size() > 1);
}

void TForm2::showInfo() {
    const LanguageTexts& texts = TextsOf(language_);
    const bool open = sprite_.has_value();
    for (ui::Window* control : std::initializer_list<ui::Window*>{&TypeList, &FormatList, &ChangeInFile, &SaveButton,
                                                                  &Previous, &Next, &PlayPause})
        control->setEnabled(open);
    if (!open) {
        SizeInfo.setText(texts.noSprite);
        FrameInfo.setText(L"");
        return;
    }
    SizeInfo.setText(
        common::FillText(texts.sizeInfo, {std::to_wstring(sprite_->maxWidth), std::to_wstring(sprite_->maxHeight),
                                          common::CountText(texts.pictureCount, durations_.size(), language_),
                                          common::CountText(texts.inFrames, sprite_->entries.size(), language_)}));
    FrameInfo.setText(
        common::FillText(texts.frameInfo, {std::to_wstring(picture_ + 1), std::to_wstring(durations_.size())}));
}

void TForm2::showPicture(size_t index) {
    if (!sprite_ || durations_.empty())
        return;
    picture_ = index % durations_.size();
    const int backdrop = std::max(BackgroundList.selectedIndex(), 0);
    const PreviewPicture drawn = DrawPicture(*sprite_, picture_, static_cast<Backdrop>(backdrop));
    Preview.setPixels(drawn.width, drawn.height, drawn.pixels);
    showInfo();
}

void TForm2::setPlaying(bool playing) {
    const LanguageTexts& texts = TextsOf(language_);
    if (playing && durations_.size() > 1)
        Animation.start(static_cast<UINT>(durations_[picture_]));
    else
        Animation.stop();
    PlayPause.setText(Animation.running() ? texts.pause : texts.play);
}

void TForm2::AnimationTimer() {
    showPicture(picture_ + 1);
    setPlaying(true);
}

void TForm2::PlayPauseClick() { setPlaying(!Animation.running()); }

void TForm2::PreviousClick() {
    setPlaying(false);
    showPicture(picture_ + durations_.size() - 1);
}

void TForm2::NextClick() {
    setPlaying(false);
    showPicture(picture_ + 1);
}

void TForm2::ChangeInFileClick() {
    if (!sprite_)
        return;
    const auto type = static_cast<spr::Type>(TypeList.selectedIndex());
    const auto format = static_cast<spr::TextureFormat>(FormatList.selectedIndex());
    ChangeAttributes(path_, type != sprite_->type ? std::optional(type) : std::nullopt,
                     format != sprite_->format ? std::optional(format) : std::nullopt);
    OpenSprite(path_);
}

void TForm2::OpenButtonClick() {
    const std::vector<std::wstring> chosen = ui::OpenFileDialog(hwnd(), OpenDialog1);
    if (!chosen.empty())
        OpenSprite(chosen.front());
}

SpriteSettings TForm2::NewSpriteSettings() const {
    const LanguageTexts& texts = TextsOf(language_);
    SpriteSettings settings;
    settings.type = static_cast<spr::Type>(std::max(TypeList.selectedIndex(), 0));
    settings.format = static_cast<spr::TextureFormat>(std::max(FormatList.selectedIndex(), 0));
    if (const std::wstring tile = Tile.text(); !tile.empty()) {
        settings.tile = ParseTile(tile);
        if (!settings.tile)
            throw common::Error(common::FillText(texts.badTile, {tile}));
    }
    const std::wstring threshold = Threshold.text();
    const auto alpha = ParseThreshold(threshold);
    if (!alpha)
        throw common::Error(common::FillText(texts.badThreshold, {threshold}));
    settings.alphaThreshold = *alpha;
    if (const int dither = DitherList.selectedIndex(); dither > 0)
        settings.dither = dither == 1;
    return settings;
}

void TForm2::NewButtonClick() {
    const SpriteSettings settings = NewSpriteSettings();
    const std::vector<std::wstring> chosen = ui::OpenFileDialog(hwnd(), PicturesDialog);
    if (chosen.empty())
        return;
    // Several pictures go in the order of their numbers, as /build takes a sequence.
    std::vector<std::wstring> names;
    for (const std::wstring& path : chosen)
        names.push_back(common::NamePart(path));
    const std::vector<SpritePlan> plans = PlanSprites(names);
    std::vector<std::wstring> ordered;
    for (const SpritePlan& plan : plans)
        for (const std::wstring& name : plan.pictures)
            ordered.push_back(common::FolderPart(chosen.front()) + name);
    std::vector<SpriteSource> sources;
    for (const std::wstring& path : ordered)
        sources.push_back({path, imaging::LoadAnimation(path, language_)});
    const std::wstring name = plans.size() == 1 ? plans[0].name : L"sprite";
    const spr::Sprite sprite = BuildSprite(sources, settings, name + L".spr");
    SaveSpriteDialog.initialFolder = common::FolderPart(chosen.front());
    const std::optional<std::wstring> target = ui::SaveFileDialog(hwnd(), SaveSpriteDialog);
    if (!target)
        return;
    common::WriteFileReplacing(*target, spr::SpriteBytes(sprite));
    OpenSprite(*target);
}

void TForm2::SaveButtonClick() {
    if (!sprite_)
        return;
    SavePicturesDialog.initialFolder = common::FolderPart(path_);
    const std::optional<std::wstring> target = ui::SaveFileDialog(hwnd(), SavePicturesDialog);
    if (target &&
        ui::ConfirmReplacing(hwnd(), PictureFiles(*sprite_, *target, AsSheet.checked()), common::MessageLanguage()))
        SavePictures(*sprite_, *target, AsSheet.checked());
}

}  // namespace spriteattr
