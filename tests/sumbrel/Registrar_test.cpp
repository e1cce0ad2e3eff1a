/*
 * Operates the window TForm1 as a user would, on a temporary SDK folder and a scratch registry
 * key. The tests click its boxes and buttons, then read back captions, control states, the
 * registry listing and the messages collected by ErrorCapture. A successful apply asks for the end
 * of the program with a quit message, which TakeQuitRequest both checks and removes from the
 * thread's queue. The configuration file has to be written before the window is opened, since the
 * tests expect its language and nickname from the start.
 */
#include <gtest/gtest.h>

#include "ScratchKey.h"
#include "Unit1.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/WorkArea.h"

using namespace sumbrel_tests;
using namespace testing_support;

namespace {

constexpr wchar_t kCaptionPrefix[] = L"Orvane Mirelka File Associator - ";

// Takes the request to end the program, if one was made, so that it does not
// end the test program and the next test starts afresh.
bool TakeQuitRequest() {
    // The filter admits nothing but WM_QUIT, so messages for the windows stay in the queue. The
    // call does not wait: false means that no request has been made so far.
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

// The registrar in a temporary SDK folder (blanks and Cyrillic in its path)
// that writes below a scratch key instead of the class root.
class Registrar : public ::testing::Test {
protected:
    // A request left over from earlier would otherwise be taken for one made by the test.
    void SetUp() override { TakeQuitRequest(); }

    // The bytes reach the file unchanged, so a test has to supply non-English text already encoded
    // in Windows-1251.
    void writeConfig(const std::string& content) { WriteBytes(sdk_ / L"SDKConfig.ini", content); }
    // Without an argument the window gets the fixture's scratch key, not the real class root. The
    // caller owns the window; as a local of the test body it is gone before the fixture's key and
    // folder are.
    std::unique_ptr<assoc::TForm1> open(HKEY root = nullptr) {
        auto form = std::make_unique<assoc::TForm1>(sdk_.path(), root ? root : root_.get());
        form->show();
        return form;
    }
    std::wstring folder() const { return sdk_.path(); }

    // Members are destroyed in reverse order: the error sink is reset first, then the scratch key
    // is deleted, and the folder goes last.
    TempFolder sdk_{L"\u0420\u0435\u0454\u0441\u0442\u0440 SDK"};
    ScratchKey root_;
    ErrorCapture errors_;
};

// The expected lists depend on this order: the group boxes, then the check boxes with the PAK
// radio buttons after the PAK check box, then the two buttons.
std::vector<std::wstring> TextsOf(const assoc::TForm1& f) {
    std::vector<std::wstring> texts;
    // The list's type is spelled out because the pointers are to different control classes, from
    // which no common element type could be deduced.
    for (const ui::Window* w : std::initializer_list<const ui::Window*>{
             &f.GroupBox1, &f.GroupBox2, &f.GroupBox3, &f.GroupBox4, &f.GroupBox5, &f.CheckBox1, &f.CheckBox2,
             &f.CheckBox3, &f.RadioButton1, &f.RadioButton2, &f.RadioButton3, &f.CheckBox4, &f.CheckBox5, &f.Button1,
             &f.Button2})
        texts.push_back(w->text());
    return texts;
}

}  // namespace

TEST_F(Registrar, OpensCentredInEnglishWithTheDefaultNicknameAndNothingTicked) {
    // No configuration file exists in this test, so these are the defaults for a missing language
    // and nickname.
    auto form = open();
    EXPECT_EQ(form->text(), std::wstring(kCaptionPrefix) + L"USER NOT SPECIFIED");
    // In the text of a Windows control a single "&" marks an access key; the doubled one is
    // displayed as one "&".
    EXPECT_EQ(TextsOf(*form),
              (std::vector<std::wstring>{
                  L"BSP - Half-Life compiled map", L"MDL - Half-Life compiled model", L"PAK - Half-Life/Quake package",
                  L"SPR - Half-Life sprite", L"WAD - Half-Life texture package",
                  L"Associate ResGen with BSP (right-click menu)", L"Associate Pell's HLMV with MDL",
                  L"Associate PAK managers with PAK", L"Default program: PakExplorer", L"Default program: PakScape",
                  L"Default program: Wally", L"Associate SPRExplorer && spr_attrib with SPR",
                  L"Associate Wally && wad2bmp with WAD", L"Apply associations", L"Remove ALL associations"}));
    for (const ui::CheckBox* box :
         {&form->CheckBox1, &form->CheckBox2, &form->CheckBox3, &form->CheckBox4, &form->CheckBox5})
        EXPECT_FALSE(box->checked());
    // A default program is preselected even though the radio buttons are disabled as long as PAK
    // is not ticked.
    EXPECT_TRUE(form->RadioButton1.checked());
    for (const ui::RadioButton* radio : {&form->RadioButton1, &form->RadioButton2, &form->RadioButton3})
        EXPECT_FALSE(radio->enabled());

    RECT client;
    GetClientRect(form->hwnd(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom edges are the width and height.
    EXPECT_EQ(client.right, ui::Scale(633));
    EXPECT_EQ(client.bottom, ui::Scale(336));
    RECT outer;
    GetWindowRect(form->hwnd(), &outer);
    // It is the outer window, frame and title bar included, that has to be centred, not the client
    // area.
    const auto centred =
        ui::CentredOnWorkArea(ui::WorkAreaOf(form->hwnd()), outer.right - outer.left, outer.bottom - outer.top);
    EXPECT_EQ(outer.left, centred.left);
    EXPECT_EQ(outer.top, centred.top);

    // The check boxes sit on their group boxes: the PAK check box 16 pixels
    // below the top of the PAK group box.
    RECT group, check;
    // Both rectangles are in screen coordinates, so their difference is the offset whichever
    // window is the parent of the check box.
    GetWindowRect(form->GroupBox3.hwnd(), &group);
    GetWindowRect(form->CheckBox3.hwnd(), &check);
    EXPECT_EQ(check.left - group.left, ui::Scale(8));
    EXPECT_EQ(check.top - group.top, ui::Scale(16));
}

TEST_F(Registrar, ShowsTheStoredLanguageAndNickname) {
    struct Case {
        std::string config;  // Windows-1251
        std::wstring caption;
        std::wstring groupBox1, checkBox4, radioButton3, button2;
    };
    // The nickname's bytes CC E0 EF E5 F0 are the Windows-1251 codes of the five letters expected
    // in the caption; the blank after \xF0 ends that escape. A missing nickname gives "USER NOT
    // SPECIFIED", but one that is present and empty leaves the caption ending after its prefix.
    // Without a language entry the texts are English.
    const Case cases[] = {
        {"[General]\r\nLanguage=1\r\n[User]\r\nNickname=\xCC\xE0\xEF\xE5\xF0 Gordon\r\n",
         std::wstring(kCaptionPrefix) + L"\u041C\u0430\u043F\u0435\u0440 Gordon",
         L"BSP - скомпільована карта Half-Life", L"Асоціювати SPRExplorer і spr_attrib з SPR",
         L"Типова програма: Wally", L"Видалити ВСІ асоціації"},
        {"[General]\r\nLanguage=2\r\n", std::wstring(kCaptionPrefix) + L"USER NOT SPECIFIED",
         L"BSP - скомпилированная карта Half-Life", L"Ассоциировать SPRExplorer и spr_attrib с SPR",
         L"Программа по умолчанию: Wally", L"Удалить ВСЕ ассоциации"},
        {"[User]\r\nNickname=\r\n", kCaptionPrefix, L"BSP - Half-Life compiled map",
         L"Associate SPRExplorer && spr_attrib with SPR", L"Default program: Wally", L"Remove ALL associations"},
        // Another index leaves the captions of the design.
        {"[General]\r\nLanguage=3\r\n[User]\r\nNickname=Freeman\r\n", std::wstring(kCaptionPrefix) + L"Freeman", L"BSP",
         L"Associate", L"Def Prog: Wally", L"Button2"},
    };
    for (const Case& c : cases) {
        // Replaces the file of the case before; each case opens a new window on it.
        writeConfig(c.config);
        auto form = open();
        EXPECT_EQ(form->text(), c.caption) << c.config;
        EXPECT_EQ(form->GroupBox1.text(), c.groupBox1) << c.config;
        EXPECT_EQ(form->CheckBox4.text(), c.checkBox4) << c.config;
        EXPECT_EQ(form->RadioButton3.text(), c.radioButton3) << c.config;
        EXPECT_EQ(form->Button2.text(), c.button2) << c.config;
    }
}

TEST_F(Registrar, LanguageThreeKeepsEveryDesignCaption) {
    writeConfig("[General]\r\nLanguage=3\r\n");
    auto form = open();
    EXPECT_EQ(TextsOf(*form),
              (std::vector<std::wstring>{L"BSP", L"MDL", L"PAK", L"SPR", L"WAD", L"Associate", L"Associate",
                                         L"Associate", L"Def Prog: PakExpl", L"Def Prog: PakScape", L"Def Prog: Wally",
                                         L"Associate", L"Associate", L"Button1", L"Button2"}));
    // A later known language still sets them.
    form->SetLanguageTexts(0);
    EXPECT_EQ(form->Button1.text(), L"Apply associations");
}

TEST_F(Registrar, ThePakProgramCanBeChosenOnlyWhilePakIsTicked) {
    auto form = open();
    // PAK has to be ticked first, as the radio buttons are disabled until then.
    form->CheckBox3.click();
    for (const ui::RadioButton* radio : {&form->RadioButton1, &form->RadioButton2, &form->RadioButton3})
        EXPECT_TRUE(radio->enabled());
    form->RadioButton3.click();
    EXPECT_TRUE(form->RadioButton3.checked());
    EXPECT_FALSE(form->RadioButton1.checked());

    form->CheckBox3.click();
    for (const ui::RadioButton* radio : {&form->RadioButton1, &form->RadioButton2, &form->RadioButton3})
        EXPECT_FALSE(radio->enabled());
    form->CheckBox3.click();
    EXPECT_TRUE(form->RadioButton3.checked()) << "the choice stays";
    EXPECT_TRUE(form->RadioButton3.enabled());
}

TEST_F(Registrar, ApplyRegistersTheTickedTypesAndEndsTheProgram) {
    auto form = open();
    // Ticks BSP, PAK with Wally as default, and WAD. MDL and SPR stay unticked and must leave no
    // keys.
    form->CheckBox1.click();
    form->CheckBox3.click();
    form->RadioButton3.click();
    form->CheckBox5.click();
    form->Button1.click();

    EXPECT_TRUE(TakeQuitRequest());
    EXPECT_TRUE(errors_.messages.empty());
    const RegistryListing keys = ListKeys(root_.get());
    EXPECT_EQ(keys.at(L".bsp"), L"MRLKA.BSP");
    EXPECT_EQ(keys.at(L"MRLKA.PAK\\shell\\open\\ddeexec"), L"[open(\"%1\")]") << "Wally is the default";
    EXPECT_EQ(keys.at(L"MRLKA.WAD\\DefaultIcon"), L"\"" + folder() + L"WADICON.ico\"");
    EXPECT_EQ(keys.count(L".mdl"), 0u);
    EXPECT_EQ(keys.count(L"MRLKA.SPR"), 0u);
}

TEST_F(Registrar, AnUntickedPakIsNotAppliedWhateverRadioButtonIsChecked) {
    auto form = open();
    // Ticked only to make the radio buttons usable, and unticked again after PakScape has been
    // chosen. The choice remains but must have no effect.
    form->CheckBox3.click();
    form->RadioButton2.click();
    form->CheckBox3.click();
    form->CheckBox2.click();
    form->Button1.click();
    EXPECT_TRUE(TakeQuitRequest());
    const RegistryListing keys = ListKeys(root_.get());
    EXPECT_EQ(keys.count(L"MRLKA.PAK"), 0u);
    EXPECT_EQ(keys.at(L".mdl"), L"MRLKA.MDL");
}

TEST_F(Registrar, ApplyWithNothingTickedEndsWithoutAChange) {
    // With an entry already present the test also notices a deletion, not just an unwanted write.
    SetText(root_.get(), L".bsp", L"MRLKA.BSP");
    auto form = open();
    form->Button1.click();
    EXPECT_TRUE(TakeQuitRequest());
    EXPECT_EQ(ListKeys(root_.get()), (RegistryListing{{L".bsp", L"MRLKA.BSP"}}));
}

TEST_F(Registrar, AFailedApplyIsShownAndTheWindowStays) {
    // Declared before the window, so that the key outlives the window that uses it.
    ScratchKey unwritable(/*isVolatile=*/true);
    auto form = open(unwritable.get());
    form->CheckBox2.click();
    form->Button1.click();
    EXPECT_FALSE(TakeQuitRequest());
    ASSERT_EQ(errors_.messages.size(), 1u);
    // Only the beginning is compared, because the rest is the system's reason, whose wording
    // depends on the language of Windows.
    EXPECT_EQ(errors_.messages[0].rfind(L"Failed to set data for '' of \"HKEY_CLASSES_ROOT\\.mdl\": ", 0), 0u)
        << Utf8(errors_.messages[0]);
    EXPECT_TRUE(form->visible());
    // In the language of the window.
    writeConfig("[General]\r\nLanguage=2\r\n");
    // The new window is created before the assignment destroys the old one, so for a moment both
    // exist.
    form = open(unwritable.get());
    form->CheckBox2.click();
    form->Button1.click();
    // The capture still holds the message of the first attempt, so the new one is the second.
    ASSERT_EQ(errors_.messages.size(), 2u);
    EXPECT_EQ(errors_.messages[1].rfind(L"Не удалось записать данные для '' ключа \"HKEY_CLASSES_ROOT\\.mdl\": ", 0),
              0u)
        << Utf8(errors_.messages[1]);
}

TEST_F(Registrar, DestroyRemovesEverythingAndTheWindowStaysAsItWas) {
    auto form = open();
    form->CheckBox1.click();
    form->CheckBox4.click();
    form->Button1.click();
    // Takes the request made by the apply, so that the later check for a quit request concerns the
    // remove button alone.
    ASSERT_TRUE(TakeQuitRequest());
    ASSERT_FALSE(ListKeys(root_.get()).empty());

    form->Button2.click();
    EXPECT_TRUE(ListKeys(root_.get()).empty());
    form->Button2.click();  // finds nothing, reports nothing
    EXPECT_FALSE(TakeQuitRequest());
    EXPECT_TRUE(errors_.messages.empty());
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(form->CheckBox1.checked());
    EXPECT_TRUE(form->CheckBox4.checked());
}

TEST_F(Registrar, WritesBelowTheClassRootUnlessToldOtherwise) {
    // The window below gets no key and falls back to the class root, which is redirected so that
    // the user's real associations are not touched.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, root_.get()), ERROR_SUCCESS);
    {
        // The inner block ends the window's life while the redirection is still in force. It holds
        // no assertion that could leave the test before the class root is restored.
        assoc::TForm1 form(folder());
        form.CheckBox2.click();
        form.Button1.click();
    }
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    EXPECT_TRUE(TakeQuitRequest());
    EXPECT_EQ(ListKeys(root_.get()).at(L".mdl"), L"MRLKA.MDL");
}
