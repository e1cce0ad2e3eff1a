/*
 * Drives the main window and its WAD window with a WAD and a map written to temporary folders,
 * then checks the lump list, captions, visible buttons and picture files. Hooks stand in for the
 * user: one answers the file dialog, the others press a button in the next message box. An answer
 * must be set up before the click that opens its box, because the test goes on only when the click
 * has returned. The form owns the way in: it opens the file and hands out the browser that the
 * tests examine.
 */
#include "wadscript/WadBrowser.h"

#include <gtest/gtest.h>

#include "formats/bsp/BspFile.h"
#include "formats/wad/WadFile.h"
#include "tests/support/TestSupport.h"
#include "ui/FileDialog.h"
#include "wadscript/Unit1.h"

using namespace testing_support;
using wadscript::TForm1;
using wadscript::WadBrowser;

namespace {

wad::Miptex Texture(const std::string& name) {
    wad::Miptex miptex{.name = name, .width = 16, .height = 16};
    // The four levels have 256, 64, 16 and 4 pixels, each filled with one colour number from 250
    // to 253. With 40 bytes of header, 2 for the palette count and 768 of palette that makes 1150;
    // the lists below show 1152, the next multiple of 4.
    for (size_t level = 0; level < 4; ++level)
        miptex.levels[level].assign(static_cast<size_t>(256 >> (2 * level)), static_cast<std::uint8_t>(250 + level));
    for (size_t i = 0; i < 256; ++i)
        miptex.palette[i] = {static_cast<std::uint8_t>(i), 40, 80};
    return miptex;
}

// The text is filled in later, when the box appears, so the string must live until then; null
// skips the reading.
void PressOkOnNextBox(std::wstring* text = nullptr) {
    AnswerNextWindow([text](HWND box) {
        if (text)
            *text = TextOf(box);
        PressDialogButton(box, IDOK);
    });
}

}  // namespace

// A dropped WAD opens in its own window; its lumps are listed with kind,
// size and bytes, the selected one previewed, and all taken out as pictures.
TEST(WadBrowser, ListsADroppedWadAndTakesItsPicturesOut) {
    TempFolder sdk(L"Pelsant SDK"), work(L"WAD folder");
    std::vector<ui::FileDialogArgs> asked;
    std::vector<std::wstring> answer;
    // The hook holds references to asked and answer: a later change of answer takes effect at the
    // next dialog, and the hook must be removed before both go out of scope.
    ui::SetFileDialogAnswer([&](const ui::FileDialogArgs& args, bool) {
        asked.push_back(args);
        return answer;
    });
    TForm1 form(sdk / L"Pelsant.exe");
    // Fixes the language, so the texts compared below do not depend on that of Windows.
    form.SetLanguageTexts(common::kEnglish);
    const std::wstring wadPath = work / L"mine.wad";
    // The second lump has a kind without a name and no picture size, which tests the number in the
    // kind column and the empty size column.
    WriteBytes(wadPath, wad::WadBytes({{"{GRATE", wad::LumpType::Miptex, wad::MiptexLump(Texture("{GRATE"))},
                                       {"pal", static_cast<wad::LumpType>(0x40), std::vector<std::uint8_t>(768)}}));
    form.FilesDropped({wadPath});
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(form.browser(), nullptr);
    WadBrowser& browser = *form.browser();
    EXPECT_TRUE(form.Entries.empty());  // a WAD is opened, not added
    EXPECT_EQ(browser.LumpList.items(),
              (std::vector<std::wstring>{L"{GRATE\tmiptex\t16 × 16\t1152", L"pal\tunknown (0x40)\t\t768"}));
    EXPECT_EQ(TextOf(browser.hwnd()), L"Pelsant - mine.wad");
    EXPECT_FALSE(IsWindowVisible(browser.EmbeddedToWad.hwnd()));

    browser.LumpList.setSelected(0, true);
    browser.LumpListChange();
    EXPECT_FALSE(browser.Preview.empty());

    // The test has not made this folder, so taking the pictures out has to create it.
    answer = {work / L"pictures"};
    std::wstring report;
    PressOkOnNextBox(&report);
    browser.TakeAll.click();
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(asked.back().pickFolder);
    EXPECT_TRUE(Exists(work / L"pictures\\{GRATE.png"));
    EXPECT_FALSE(Exists(work / L"pictures\\pal.png"));

    // Taken out again over a picture of the user's: asked once; No keeps it.
    WriteBytes(work / L"pictures\\{GRATE.png", "mine");
    // No comes first, since the file must still hold "mine" when the second round asks again.
    for (const int button : {IDNO, IDYES}) {
        std::wstring question;
        AnswerNextWindow([&](HWND box) {
            // The question stands in child windows of the box, so their texts are joined, with a
            // bar after each.
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                question += TextOf(child) + L"|";
            // Yes leads on to a report box, whose answer has to be waiting before the button is
            // pressed. After No, with its one file kept, none is prepared.
            if (button == IDYES)
                PressOkOnNextBox();
            PressDialogButton(box, button);
        });
        browser.TakeAll.click();
        EXPECT_NE(question.find(L"1 file already exists:\n\"" + work / L"pictures\\{GRATE.png\""), std::wstring::npos)
            << Utf8(question);
        // Checks both ways at once: No must leave "mine" in place and Yes must replace it.
        EXPECT_EQ(ReadBytes(work / L"pictures\\{GRATE.png") == "mine", button == IDNO);
    }

    // The browser follows the main window's language.
    form.SetLanguageTexts(common::kUkrainian);
    EXPECT_EQ(TextOf(browser.TakeAll.hwnd()), L"Витягти всі...");
    // The rows already listed are translated too, while the number of the kind and the byte count
    // stay.
    EXPECT_EQ(browser.LumpList.item(1), L"pal\tневідомий (0x40)\t\t768");
    // Removes the hook, which refers to locals of this test.
    ui::SetFileDialogAnswer(nullptr);
}

TEST(WadBrowser, AMapShowsWhichTexturesItCarries) {
    TempFolder sdk(L"Pelsant SDK"), work(L"Map folder");
    TForm1 form(sdk / L"Pelsant.exe");
    form.SetLanguageTexts(common::kEnglish);
    const std::vector<std::uint8_t> brick = wad::MiptexLump(Texture("brick"));
    // The texture lump starts with a 4-byte count and two 4-byte offsets, so brick begins at 12
    // and sky right behind it. The sky entry is a bare header of 16 + 8 + 16 = 40 bytes; its four
    // zero offsets mean that it carries no pixels, hence "from a WAD" and 40 in the list.
    const auto sky = static_cast<std::uint32_t>(12 + brick.size());
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first. It holds the count 2 and the offset 12.
    std::string textures = std::string("\x02\0\0\0\x0C\0\0\0", 8);
    // Appends the offset of sky with its lowest byte first, the order of the count and offset
    // above.
    for (int i = 0; i < 4; ++i)
        textures += static_cast<char>((sky >> (8 * i)) & 0xFF);
    textures += std::string(brick.begin(), brick.end());
    textures +=
        std::string("sky") + std::string(13, '\0') + std::string("\x40\0\0\0\x40\0\0\0", 8) + std::string(16, '\0');
    // These are views, so textures must stay alive and unchanged until BspBytes has run; the other
    // lumps stay empty.
    std::array<std::string_view, bsp::kLumpCount> lumps{};
    lumps[bsp::kTextures] = textures;
    const std::wstring map = work / L"m.bsp";
    WriteBytes(map, bsp::BspBytes(lumps, bsp::kHeaderOrder));
    form.OpenTextureFile(map);
    WadBrowser& browser = *form.browser();
    EXPECT_EQ(browser.LumpList.items(),
              (std::vector<std::wstring>{L"brick\tembedded\t16 × 16\t1152", L"sky\tfrom a WAD\t64 × 64\t40"}));
    // A map shows the button for stripping and hides the one for updating a WAD.
    EXPECT_TRUE(IsWindowVisible(browser.StripMap.hwnd()));
    EXPECT_FALSE(IsWindowVisible(browser.UpdateWad.hwnd()));
    EXPECT_EQ(TextOf(browser.Summary.hwnd()), map + L": 2 textures, 1 of them embedded");
    form.SetLanguageTexts(common::kRussian);
    // The summary is written anew in the new language, and each number takes its own form: few for
    // 2, one for 1.
    EXPECT_EQ(TextOf(browser.Summary.hwnd()), map + L": 2 текстуры, из них 1 встроенная");
}
