#include "HubFixture.h"
#include "ui/Application.h"

using namespace testing_support;

namespace {
constexpr COLORREF kNormal = RGB(0x49, 0x56, 0x6D);
constexpr COLORREF kNormalCaption = RGB(0xFF, 0xFF, 0xCC);

bool LooksInstalled(const ui::Panel& panel) { return panel.color() == kNormal && panel.textColor() == kNormalCaption; }
}  // namespace

// On a fresh install most outside tools are missing: their panels say so
// before a click does.
TEST_F(HubTest, APanelWhoseFileIsMissingIsDimmedAndItsHintSaysWhatItExpectsWhere) {
    PlaceProbe(sdk / L"hammer.exe");
    MakeFolders(sdk / L"src\\");
    const struct {
        int language;
        std::wstring hammer, worldcraft, help;
    } cases[] = {
        {0, L"Map editor", L"Map editor, like Hammer\r\nNot installed: expects wc.exe in " + sdk.path(),
         L"Not installed: expects tools\\documentation.html in " + sdk.path()},
        {1, L"Хаммер", L"Майже Хаммер\r\nНе встановлено: очікується wc.exe у " + sdk.path(),
         L"Не встановлено: очікується tools\\documentation.html у " + sdk.path()},
        {2, L"Грех не знать, что это такое", L"Почти Хаммер\r\nНе установлено: ожидается wc.exe в " + sdk.path(),
         L"Не установлено: ожидается tools\\documentation.html в " + sdk.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        writeSettings("[General]\r\nLanguage=" + std::to_string(c.language) + "\r\n");
        form->FormShow();
        EXPECT_TRUE(LooksInstalled(form->Mapping_HAMMER));
        EXPECT_EQ(form->Hints.hint(form->Mapping_HAMMER), c.hammer);
        EXPECT_FALSE(LooksInstalled(form->Mapping_WORLDCRAFT));
        EXPECT_EQ(form->Hints.hint(form->Mapping_WORLDCRAFT), c.worldcraft);
        // A help panel has no hint of its own, only the missing file's.
        EXPECT_EQ(form->Hints.hint(form->HL_ZHLT), c.help);
        // The source folder is there; a web page is never missing.
        EXPECT_TRUE(LooksInstalled(form->coding_folder));
        EXPECT_TRUE(LooksInstalled(form->HL_NET));
        EXPECT_EQ(form->Hints.hint(form->HL_NET), L"");
    }
}

TEST_F(HubTest, ADimmedPanelStillTriesAndTheNextShowSeesTheInstalledFile) {
    form->FormShow();
    ASSERT_FALSE(LooksInstalled(form->Mapping_WORLDCRAFT));
    const COLORREF dimmed = form->Mapping_WORLDCRAFT.color();
    form->Mapping_WORLDCRAFT.click();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"\"" + (sdk / L"wc.exe") + L"\""), std::wstring::npos);
    EXPECT_EQ(form->Mapping_WORLDCRAFT.color(), dimmed);  // the press look goes back to dimmed

    // Not watched: the panel changes at the next show, not before.
    PlaceProbe(sdk / L"wc.exe");
    form->LoadSettings();
    EXPECT_FALSE(LooksInstalled(form->Mapping_WORLDCRAFT));
    form->FormShow();
    EXPECT_TRUE(LooksInstalled(form->Mapping_WORLDCRAFT));
    EXPECT_EQ(form->Hints.hint(form->Mapping_WORLDCRAFT), L"Map editor, like Hammer");
    form->Mapping_WORLDCRAFT.click();
    EXPECT_EQ(WaitForProbe(sdk / L"wc.exe").size(), 1u);
    EXPECT_EQ(errors.messages.size(), 1u);
}

// The groups of the scroll box's first view are made once the frame is on
// screen, those below it after the window's first paint, and all look and
// tab as if made with the rest.
TEST_F(HubTest, ContentBelowTheFirstViewComesWithTheShownLanguageColoursAndTabOrder) {
    PlaceProbe(sdk / L"Wally.exe");
    writeSettings("[General]\r\nLanguage=1\r\n");
    hub::TForm1 fresh(sdk.path());
    EXPECT_FALSE(fresh.content_PakScape.created());
    fresh.show();
    EXPECT_TRUE(fresh.content_PakScape.created());
    EXPECT_FALSE(fresh.MDLGroup.created());
    ui::Application::runUntil([&] { return fresh.Label1.created(); });

    EXPECT_EQ(fresh.TexturingGroup.text(), L"ТЕКСТУРУВАННЯ");
    EXPECT_EQ(fresh.codingsp_hl.text(), L"Компіляція hl.dll");
    EXPECT_TRUE(LooksInstalled(fresh.Texturing_Wally));
    EXPECT_FALSE(LooksInstalled(fresh.Texturing_qlumpy));
    EXPECT_EQ(fresh.Hints.hint(fresh.Texturing_Wally), L"Редактор ігрових текстур\r\nТакож підтримує PAK");
    EXPECT_EQ(fresh.Hints.hint(fresh.HL_ZHLT), L"Не встановлено: очікується tools\\documentation.html у " + sdk.path());
    EXPECT_EQ(GetNextDlgTabItem(fresh.ScrollBox1.hwnd(), fresh.content_PakScape.hwnd(), FALSE), fresh.MDL_HLMV.hwnd());
}
