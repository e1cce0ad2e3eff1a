/*
 * Exercises the sprite window in two ways: opened by the launcher form and looked at while its
 * loop runs, and created directly, with its controls set and its click handlers called. Sprites
 * and pictures are written to temporary folders, and the outcome is read back from control texts,
 * the sprite held by the window and the bytes on disk. Whatever answers a dialog, a message box or
 * a window has to be set up before the call that opens it, since that call returns only after the
 * answer. Some clicks are sent as messages to the button, in the places where an error text is
 * expected to be shown.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "SpriteFixtures.h"
#include "SpritePreview.h"
#include "Unit1.h"
#include "Unit2.h"
#include "common/Error.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"

using namespace spriteattr;
using namespace testing_support;

namespace {

// Answers the file dialogs in turn (an empty answer cancels) and keeps what
// they were asked with.
struct DialogAnswers {
    // Once the answers are used up, further dialogs count as cancelled, so an unexpected one does
    // not stop the test but still shows up in asked.
    explicit DialogAnswers(std::vector<std::vector<std::wstring>> answers) : answers_(std::move(answers)) {
        ui::SetFileDialogAnswer([this](const ui::FileDialogArgs& args, bool) {
            asked.push_back(args);
            if (answers_.empty())
                return std::vector<std::wstring>{};
            // A copy, because erasing the first element would leave a reference to it dangling.
            auto next = answers_.front();
            answers_.erase(answers_.begin());
            return next;
        });
    }
    // This clears the answer and does not bring back an earlier one: when a second object is made
    // while another is alive, no answer is installed after the second has gone.
    ~DialogAnswers() { ui::SetFileDialogAnswer(nullptr); }
    std::vector<ui::FileDialogArgs> asked;

private:
    std::vector<std::vector<std::wstring>> answers_;
};

// Two 2 x 2 pictures of an alpha-test sprite, the second with a see-through corner.
spr::Sprite TwoPictures() {
    // The fixture draws index n as grey n, so the indices can be read as colours, except for 255,
    // which this format treats as see-through.
    return sprite_fixtures::GreySprite(spr::TextureFormat::AlphaTest,
                                       {{-1, 1, 2, 2, {10, 20, 30, 40}}, {-1, 1, 2, 2, {255, 20, 30, 40}}});
}

// What the sprite window of a launcher showed while it was open.
struct Seen {
    bool shown = false;
    std::wstring path;
    std::wstring info;
    std::wstring caption;
};

// The window's state is copied into Seen while it is open. The check on the handle makes sure that
// the window that came up is the sprite window and not some other one; if there is no sprite
// window, shown stays false and the texts empty.
Seen RunLauncher(spriteattr::TForm1& form) {
    Seen seen;
    AnswerNextWindow([&](HWND window) {
        if (TForm2* sprites = form.SpriteWindow) {
            seen.shown = window == sprites->hwnd();
            seen.path = sprites->spritePath();
            seen.info = sprites->SizeInfo.text();
            seen.caption = sprites->ChangeInFile.text();
        }
        // Posted rather than sent, so that the callback can return before the window closes. It
        // stands outside the condition so that the run can end whichever window came up.
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);
    return seen;
}

}  // namespace

TEST(KestovWindow, WithoutTheToolThePickedSpriteOpensInTheWindow) {
    TempFolder sdk(L"\u0421\u043F\u0440\u0430\u0439\u0442 SDK");
    WriteBytes(sdk / L"SDKConfig.ini", "[General]\r\nLanguage=1\r\n");
    const std::wstring sprite = sdk / L"fire.spr";
    WriteBytes(sprite, spr::SpriteBytes(TwoPictures()));
    DialogAnswers answers({{sprite}});
    ErrorCapture errors;
    spriteattr::TForm1 form(sdk.path() + L"\\");
    const Seen seen = RunLauncher(form);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.path, sprite);
    EXPECT_EQ(seen.info, L"2 × 2 пікселів, 2 малюнки у 2 кадрах");
    EXPECT_EQ(seen.caption, L"Змінити у файлі");
    // The window shows only sprites that exist.
    ASSERT_EQ(answers.asked.size(), 1u);
    // Unlike the launch of the tool, which passes on a missing name, the window has to read the
    // file itself.
    EXPECT_TRUE(answers.asked[0].fileMustExist);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_FALSE(Exists(sdk / L"spr_attrib.exe.log"));
}

TEST(KestovWindow, TheWindowSwitchOpensItBesideTheTool) {
    TempFolder sdk;
    PlaceProbe(sdk / L"spr_attrib.exe");
    DialogAnswers answers({std::vector<std::wstring>{}});
    ErrorCapture errors;
    // The second argument asks for the window even though the tool is present; the probe is there
    // to show that it is not started as well.
    spriteattr::TForm1 form(sdk.path() + L"\\", true);
    const Seen seen = RunLauncher(form);
    // Cancelled: the window opens empty, to open or make a sprite.
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.path.empty());
    EXPECT_EQ(seen.info, L"No sprite open. Open one, or make one from pictures.");
    EXPECT_TRUE(ProbeRunsSoFar(sdk / L"spr_attrib.exe").empty());
}

TEST(KestovWindow, ADamagedSpriteIsNamedAndTheWindowStaysEmpty) {
    TempFolder sdk;
    const std::wstring sprite = sdk / L"broken.spr";
    // A palette of 256 colours takes 768 bytes alone, so a file cut to 100 bytes cannot hold it
    // completely.
    WriteBytes(sprite, spr::SpriteBytes(TwoPictures()).substr(0, 100));
    DialogAnswers answers({{sprite}});
    ErrorCapture errors;
    spriteattr::TForm1 form(sdk.path() + L"\\");
    const Seen seen = RunLauncher(form);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.path.empty());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], L"Cannot read \"" + sprite + L"\": it ends inside its header or palette.");
}

TEST(KestovWindow, StepsThroughThePicturesDrawnAsTheGameDrawsThem) {
    TempFolder folder;
    const std::wstring sprite = folder / L"fire.spr";
    WriteBytes(sprite, spr::SpriteBytes(TwoPictures()));
    TForm2 window;
    window.OpenSprite(sprite);
    EXPECT_TRUE(window.Animation.running());
    EXPECT_EQ(window.PlayPause.text(), L"Pause");
    // Stepping by hand stops the animation, otherwise the timer could move on from the picture
    // just chosen. The steps wrap: next on the last picture goes to the first, previous on the
    // first to the last.
    window.NextClick();
    EXPECT_FALSE(window.Animation.running());
    EXPECT_EQ(window.PlayPause.text(), L"Play");
    EXPECT_EQ(window.shownPicture(), 1u);
    EXPECT_EQ(window.FrameInfo.text(), L"Picture 2 of 2");
    window.NextClick();
    EXPECT_EQ(window.shownPicture(), 0u);
    window.PreviousClick();
    EXPECT_EQ(window.shownPicture(), 1u);
    window.PlayPauseClick();
    EXPECT_TRUE(window.Animation.running());

    // The see-through corner shows the backdrop; the others their grey.
    const spr::Sprite s = TwoPictures();
    const PreviewPicture black = DrawPicture(s, 1, Backdrop::Black);
    // Index 255 lets the black through, and 20, 30 and 40 are the greys 0x14, 0x1E and 0x28.
    EXPECT_EQ(black.pixels, (std::vector<std::uint32_t>{0x000000, 0x141414, 0x1E1E1E, 0x282828}));
    EXPECT_EQ(DrawPicture(s, 1, Backdrop::White).pixels[0], 0xFFFFFFu);
    // Additive adds to what lies behind; index-alpha blends its one colour.
    spr::Sprite additive = s;
    additive.format = spr::TextureFormat::Additive;
    // Index 10 adds 0x0A to a backdrop of 0x80, which gives 0x8A in each channel.
    EXPECT_EQ(DrawPicture(additive, 0, Backdrop::Grey).pixels[0], 0x8A8A8Au);
    spr::Sprite indexAlpha = s;
    indexAlpha.format = spr::TextureFormat::IndexAlpha;
    // Index 255 is full opacity, so the colour of entry 255, pure blue, covers the backdrop. Index
    // 20 below blends 20/255 of that blue over white: red and green fall to 235, 0xEB, and blue
    // stays at 255.
    EXPECT_EQ(DrawPicture(indexAlpha, 1, Backdrop::Black).pixels[0], 0x0000FFu);
    EXPECT_EQ(DrawPicture(indexAlpha, 1, Backdrop::White).pixels[1], 0xEBEBFFu);
    // A group's pictures are shown at its intervals, single frames at ten a second.
    spr::Sprite grouped = s;
    // The stored intervals are end times, so the second picture lasts 250 - 50 = 200 ms. The last
    // entry is a single frame and gets 100 ms.
    grouped.entries = {{true, {0.05f, 0.25f}, {s.entries[0].frames[0], s.entries[1].frames[0]}}, s.entries[0]};
    EXPECT_EQ(PictureDurationsMs(grouped), (std::vector<int>{50, 200, 100}));
}

TEST(KestovWindow, ChangesTypeAndFormatInTheFileAndRefusesAWrongPalette) {
    TempFolder folder;
    const std::wstring sprite = folder / L"fire.spr";
    // The extra bytes behind the sprite show that the change is made in place: a file written anew
    // from the sprite would lose them.
    const std::string before = spr::SpriteBytes(TwoPictures()) + "tail";
    WriteBytes(sprite, before);
    TForm2 window;
    window.OpenSprite(sprite);
    window.TypeList.setSelectedIndex(static_cast<int>(spr::Type::Oriented));
    window.FormatList.setSelectedIndex(static_cast<int>(spr::TextureFormat::Normal));
    window.ChangeInFileClick();
    std::string expected = before;
    // Type and format are neighbouring 32-bit numbers with the low byte first, here 3 and 0. The
    // explicit length of 8 is needed because the text contains null characters.
    expected.replace(spr::kTypeOffset, 8, std::string("\x03\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(ReadBytes(sprite), expected);
    EXPECT_EQ(window.sprite()->type, spr::Type::Oriented);

    // Index alpha over a palette that falls in brightness: refused, in the
    // window's language, and nothing changes.
    spr::Sprite unordered = TwoPictures();
    // Black moves to entry 254 and grey 254 to entry 0, so the brightness no longer rises with the
    // index.
    std::swap(unordered.palette[0], unordered.palette[254]);
    WriteBytes(sprite, spr::SpriteBytes(unordered));
    window.SetLanguageTexts(2);
    // The file was replaced on disk, so it has to be opened again for the window to hold the
    // changed palette.
    window.OpenSprite(sprite);
    window.FormatList.setSelectedIndex(static_cast<int>(spr::TextureFormat::IndexAlpha));
    ErrorCapture errors;
    HWND button = window.ChangeInFile.hwnd();
    // SendMessage returns only after the click has been handled, so the error text can be checked
    // right away.
    SendMessageW(button, BM_CLICK, 0, 0);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0].rfind(L"\"" + sprite + L"\": индекс-альфа берёт номер цвета", 0), 0u)
        << Utf8(errors.messages[0]);
    EXPECT_EQ(ReadBytes(sprite), spr::SpriteBytes(unordered));
    window.SetLanguageTexts(0);
}

TEST(KestovWindow, MakesASpriteFromNumberedPicturesAndSavesItBackAsPictures) {
    TempFolder folder;
    // Red is 20 times the number, which makes each picture recognisable by colour: 20, 40 and 200.
    for (int n : {1, 2, 10})
        WriteBytes(
            folder / (L"smoke" + std::to_wstring(n) + L".tga"), test_pictures::TgaFile(4, 2, [n](int x, int) {
                return imaging::Rgba{static_cast<std::uint8_t>(n * 20), static_cast<std::uint8_t>(x * 50), 0, 255};
            }));
    const std::wstring sprite = folder / L"smoke.spr";
    TForm2 window;
    window.FormatList.setSelectedIndex(static_cast<int>(spr::TextureFormat::Additive));
    // The pictures are given out of order on purpose. The first answer is for choosing them, the
    // second for where the sprite is to be saved.
    DialogAnswers answers({{folder / L"smoke10.tga", folder / L"smoke2.tga", folder / L"smoke1.tga"}, {sprite}});
    window.NewButtonClick();
    ASSERT_EQ(window.spritePath(), sprite);
    const spr::Sprite& made = *window.sprite();
    EXPECT_EQ(made.format, spr::TextureFormat::Additive);
    ASSERT_EQ(made.entries.size(), 3u);
    // The third frame must come from number 10, with red 10 × 20 = 200; sorted as text it would
    // have come second.
    EXPECT_EQ(made.palette[made.entries[2].frames[0].pixels[0]], (spr::Colour{200, 0, 0}));
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_TRUE(answers.asked[0].multiSelect);

    // A bad tile size is named before any dialog.
    window.Tile.setText(L"4 by 2");
    ErrorCapture errors;
    SendMessageW(window.NewButton.hwnd(), BM_CLICK, 0, 0);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], L"\"4 by 2\" is no tile size: write it as width×height, such as 64x64.");
    EXPECT_EQ(answers.asked.size(), 2u);

    // name_1.png ... are what is written: the window asks about those it
    // would replace, once, and on No writes none of them.
    WriteBytes(folder / L"smoke_2.png", "mine");
    WriteBytes(folder / L"smoke_3.png", "mine too");
    // No comes first because it leaves both files as they were, so the second round meets the same
    // question. After Yes they would no longer hold "mine".
    for (const int answer : {IDNO, IDYES}) {
        DialogAnswers pictures({{folder / L"smoke.png"}});
        std::wstring asked;
        AnswerNextWindow([&](HWND box) {
            // The text of a message box lies in its child controls, so all of them are gathered
            // before the button closes the box.
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                asked += L"|" + TextOf(child);
            PressDialogButton(box, answer);
        });
        window.AsSheet.setChecked(false);
        window.SaveButtonClick();
        EXPECT_NE(asked.find(L"2 files"), std::wstring::npos) << Utf8(asked);
        EXPECT_NE(asked.find(L"\"" + folder / L"smoke_3.png" + L"\""), std::wstring::npos) << Utf8(asked);
        // The dialog is asked for smoke.png, which is not a name that gets written, so its own
        // overwrite question would be about the wrong file and is switched off.
        EXPECT_FALSE(pictures.asked.empty() || pictures.asked[0].overwritePrompt);
        // This file did not exist before, so it shows that No also holds back the picture that
        // would have replaced nothing.
        EXPECT_EQ(Exists(folder / L"smoke_1.png"), answer == IDYES);
        EXPECT_EQ(ReadBytes(folder / L"smoke_2.png") == "mine", answer == IDNO);
    }

    DialogAnswers sheet({{folder / L"sheet.png"}});
    window.AsSheet.setChecked(true);
    window.SaveButtonClick();
    const imaging::Picture saved = imaging::LoadPicture(folder / L"sheet.png");
    EXPECT_EQ(saved.width, 12);
    EXPECT_EQ(saved.height, 2);
    // The sheet is three pictures of 4 pixels side by side, 12 in all, so pixel 8 is the upper
    // left one of the third picture, which is number 10.
    EXPECT_EQ(saved.pixels[8], (imaging::Rgba{200, 0, 0, 255}));
}
