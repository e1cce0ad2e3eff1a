#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "BitmapFiles.h"
#include "common/Centring.h"
#include "common/Error.h"
#include "common/Launch.h"
#include "common/WorkPool.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "wadscript/Unit1.h"
#include "formats/wad/WadFile.h"

using namespace testing_support;
using pelsant_test::MakeBmp;
using wadscript::Lumpy;
using wadscript::TForm1;

namespace {

// The text with A to Z lowered; it must be ASCII (a test folder's path).
std::string LoweredAscii(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        EXPECT_LT(c, 0x80) << Utf8(text);
        bytes += static_cast<char>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
    }
    return bytes;
}

std::vector<std::string> LumpNames(const std::vector<wad::WadLump>& lumps) {
    std::vector<std::string> names;
    for (const auto& lump : lumps)
        names.push_back(lump.name);
    return names;
}

struct NameBox {
    std::wstring caption, prompt, initial;
};

// The text of a message box: its longest static text (the icon has none).
std::wstring MessageText(HWND box) {
    std::wstring longest;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM param) -> BOOL {
            auto& text = *reinterpret_cast<std::wstring*>(param);
            wchar_t name[16];
            GetClassNameW(child, name, 16);
            if (_wcsicmp(name, L"Static") == 0 && TextOf(child).size() > text.size())
                text = TextOf(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&longest));
    return longest;
}

// A question that the program may ask next: answered with button (IDYES or
// IDNO), its text kept in text.
struct Question {
    int button;
    std::wstring* text = nullptr;
};

void AnswerQuestion(Question question) {
    AnswerNextWindow([question](HWND box) {
        if (question.text)
            *question.text = MessageText(box);
        PressDialogButton(box, question.button);
    });
}

// Answers the next name box: types the text and presses OK, or cancels when
// there is no text. What the box showed lands in seen; the question that
// follows it, if one is expected, is answered too.
void AnswerNameBox(const std::optional<std::wstring>& typed, NameBox* seen = nullptr,
                   std::optional<Question> then = std::nullopt) {
    AnswerNextWindow([typed, seen, then](HWND box) {
        HWND edit = FindChild(box, L"Edit");
        if (seen)
            *seen = {TextOf(box), TextOf(FindChild(box, L"Static")), TextOf(edit)};
        if (typed)
            SetWindowTextW(edit, typed->c_str());
        PressDialogButton(box, typed ? IDOK : IDCANCEL);
        if (then)
            AnswerQuestion(*then);
    });
}

class PelsantWindow : public ::testing::Test {
protected:
    PelsantWindow() : sdk_(L"Pelsant SDK"), bitmaps_(L"Bitmaps") {
        ui::SetFileDialogAnswer([this](const ui::FileDialogArgs& args, bool save) {
            asked.push_back({args, save});
            std::vector<std::wstring> answer = std::move(nextAnswer);
            nextAnswer.clear();
            return answer;
        });
    }
    ~PelsantWindow() override {
        Settle();
        ui::SetFileDialogAnswer(nullptr);
    }

    // Handles the window's messages until its builds and previews, which run
    // off its thread, have come back.
    void Settle() {
        ui::Application::runUntil([this] { return !form.building() && !form.previewing(); });
    }

    // An 8-bit bitmap, as qlumpy wants it, unless told otherwise.
    std::wstring Bitmap(const std::wstring& name, int width, int height, std::uint16_t bits = 8) {
        std::wstring path = bitmaps_ / (L"Текстури з пробілами\\" + name);
        WriteBytes(path, MakeBmp({.width = width, .height = height, .bits = bits}));
        return path;
    }

    // One Add through the open dialog, the offer to resize when one is
    // expected, the name box and the question about qlumpy, when one is
    // expected.
    void Add(const std::wstring& path, const std::optional<std::wstring>& name, NameBox* seen = nullptr,
             std::optional<Question> then = std::nullopt, std::optional<Question> resize = std::nullopt) {
        nextAnswer = {path};
        if (resize) {
            AnswerNextWindow([=](HWND box) {
                if (resize->text)
                    *resize->text = MessageText(box);
                PressDialogButton(box, resize->button);
                AnswerNameBox(name, seen, then);
            });
        } else {
            AnswerNameBox(name, seen, then);
        }
        form.Button1.click();
    }

    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const Lumpy& entry : form.Entries)
            names.push_back(entry.TextureName);
        return names;
    }

    TempFolder sdk_;
    TempFolder bitmaps_;
    struct Asked {
        ui::FileDialogArgs args;
        bool save;
    };
    std::vector<Asked> asked;
    std::vector<std::wstring> nextAnswer;
    ErrorCapture errors;
    TForm1 form{sdk_ / L"Pelsant.exe"};
};

TEST_F(PelsantWindow, AddsABitmapWithItsSizeUnderTheTypedName) {
    form.show();
    const std::wstring brick = Bitmap(L"Brick.bmp", 64, 32);
    NameBox seen;
    Add(brick, L"Brick1", &seen);

    EXPECT_EQ(seen.caption, L"Texture name");
    EXPECT_EQ(seen.prompt, L"Enter the texture name:");
    EXPECT_EQ(seen.initial, L"Brick");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].args.title, L"Open picture");
    EXPECT_EQ(asked[0].args.filter,
              L"Pictures (PNG, JPEG, GIF, BMP, TGA)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga|BMP pictures (*.bmp)|*.bmp");
    EXPECT_FALSE(asked[0].args.multiSelect);
    EXPECT_TRUE(asked[0].args.fileMustExist);

    ASSERT_EQ(form.Entries.size(), 1u);
    const Lumpy& entry = form.Entries[0];
    EXPECT_EQ(entry.SourcePath, brick);
    EXPECT_EQ(entry.TextureName, L"Brick1");
    EXPECT_EQ(entry.X, 0);
    EXPECT_EQ(entry.Y, 0);
    EXPECT_EQ(entry.Width, 64);
    EXPECT_EQ(entry.Height, 32);
    EXPECT_EQ(form.ListBox1.items(), std::vector<std::wstring>{L"Brick.bmp Brick1"});
    EXPECT_TRUE(errors.messages.empty());
}

// The name offered is the one /build and a drop give the picture, so that
// '{' and '!' keep their meaning in Build WAD; OK takes it, Cancel adds nothing.
TEST_F(PelsantWindow, OffersTheNameBuildGivesAndAddsItOnOk) {
    form.show();
    const std::wstring fence = Bitmap(L"{fence.bmp", 16, 16);
    NameBox seen;
    Add(fence, std::nullopt, &seen);  // cancelled
    EXPECT_EQ(seen.initial, L"{fence");
    nextAnswer.clear();
    form.Button1.click();  // open dialog cancelled
    EXPECT_TRUE(form.Entries.empty());
    Add(fence, L"{fence");                      // the offer as it is
    Add(fence, L"", nullptr, Question{IDYES});  // an empty name; kept despite qlumpy
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"{fence", L""}));
    EXPECT_TRUE(errors.messages.empty());

    form.Entries.pop_back();
    nextAnswer = {bitmaps_ / L"f.wad"};
    AnswerQuestion({IDOK});
    form.BuildWad.click();
    Settle();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    EXPECT_EQ(LumpNames(wad::ParseWad(ReadBytes(bitmaps_ / L"f.wad"))), std::vector<std::string>{"{fence"});
}

TEST_F(PelsantWindow, RefusesAFileThatIsNoBitmapNamingIt) {
    form.show();
    const std::wstring fake = bitmaps_ / L"readme.bmp";
    WriteBytes(fake, "this is text, not a picture");
    nextAnswer = {fake};
    form.Button1.click();
    EXPECT_TRUE(form.Entries.empty());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(fake), std::wstring::npos) << Utf8(errors.messages[0]);
}

TEST_F(PelsantWindow, RenamesAndDeletesTheSelectedEntry) {
    form.show();
    const std::wstring brick = Bitmap(L"Brick.bmp", 16, 16);
    for (const wchar_t* name : {L"one", L"two", L"three"})
        Add(brick, name);

    form.Button2.click();  // nothing selected: no box, no change
    form.Button3.click();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"one", L"two", L"three"}));

    form.ListBox1.selectAsUser(1);
    NameBox seen;
    AnswerNameBox(L"", &seen);  // an empty answer keeps the old name
    form.Button2.click();
    EXPECT_EQ(seen.initial, L"two");
    form.ListBox1.selectAsUser(1);
    AnswerNameBox(L"Два", nullptr, Question{IDYES});
    form.Button2.click();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"one", L"Два", L"three"}));
    EXPECT_EQ(form.ListBox1.selectedIndex(), -1);

    form.ListBox1.selectAsUser(0);
    form.Button3.click();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Два", L"three"}));
    EXPECT_EQ(form.ListBox1.items(), (std::vector<std::wstring>{L"Brick.bmp Два", L"Brick.bmp three"}));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PelsantWindow, RefusesALineBreakInATextureName) {
    form.show();
    Add(Bitmap(L"Brick.bmp", 16, 16), L"brick\r\n$DEST \"c:\\evil.wad\"");
    EXPECT_TRUE(form.Entries.empty());
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(PelsantWindow, RefusesTheThousandAndFirstEntryWithoutAskingForAFile) {
    form.show();
    form.Entries.assign(TForm1::kMaxEntries, Lumpy{.SourcePath = L"C:\\a.bmp", .TextureName = L"a"});
    form.Entries.back().TextureName = L"last";
    form.Button1.click();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(form.Entries.size(), TForm1::kMaxEntries);
    EXPECT_EQ(form.Entries.back().TextureName, L"last");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"1000"), std::wstring::npos);

    form.Entries.pop_back();  // room for one again
    Add(Bitmap(L"Brick.bmp", 16, 16), L"fits");
    EXPECT_EQ(form.Entries.size(), TForm1::kMaxEntries);
    EXPECT_EQ(form.Entries.back().TextureName, L"fits");
}

// A real qlumpy.bat: cmd runs it and it writes where and with what it ran.
const char kRecordingBatch[] =
    "@echo off\r\n"
    "echo args=[%*]> qlumpy-ran.txt\r\n"
    "echo cwd=%CD%>> qlumpy-ran.txt\r\n";

// Waits until the batch has written its last line (or the time is up).
std::string WaitForBatch(const std::wstring& path) {
    for (int i = 0; i < 300 && ReadBytes(path).find("cwd=") == std::string::npos; ++i)
        Pump(50);
    Pump(100);
    return ReadBytes(path);
}

TEST_F(PelsantWindow, LaunchWritesTheScriptAndOpensQlumpyBat) {
    form.show();
    WriteBytes(sdk_ / L"qlumpy.bat", kRecordingBatch);
    WriteBytes(sdk_ / L"cached.ls", "an older script that is replaced");
    const std::wstring brick = Bitmap(L"Brick.BMP", 64, 32);
    Add(brick, L"Brick1");
    Add(brick, L"ЦеглаB", nullptr, Question{IDYES});
    nextAnswer = {L"C:\\Maps\\My.wad"};
    AnswerQuestion({IDYES});
    form.Button4.click();

    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[2].save);
    EXPECT_EQ(asked[2].args.title, L"Save Lumpy WAD file");
    EXPECT_EQ(asked[2].args.filter, L"Lumpy WAD files (*.wad)|*.wad");
    EXPECT_EQ(asked[2].args.defaultExtension, L".wad");
    EXPECT_FALSE(asked[2].args.overwritePrompt);
    EXPECT_FALSE(asked[2].args.fileMustExist);

    // The bitmaps lie in "Текстури з пробілами" below the ASCII test folder:
    // Windows-1251 bytes, and only A to Z lowered.
    const std::string loadLine =
        "$loadbmp \"" + LoweredAscii(bitmaps_.path()) +
        "\xD2\xE5\xEA\xF1\xF2\xF3\xF0\xE8 \xE7 \xEF\xF0\xEE\xE1\xB3\xEB\xE0\xEC\xE8\\brick.bmp\"\r\n";
    EXPECT_EQ(ReadBytes(sdk_ / L"cached.ls"), "$DEST \"c:\\maps\\my.wad\"\r\n" + loadLine +
                                                  "brick1 qpic 0 0 64 32\r\n" + loadLine +
                                                  "\xD6\xE5\xE3\xEB\xE0"
                                                  "b qpic 0 0 64 32\r\n");

    const std::string ran = WaitForBatch(sdk_ / L"qlumpy-ran.txt");
    EXPECT_NE(ran.find("args=[]"), std::string::npos) << "[" << ran << "]";
    std::wstring cwd = sdk_.path();
    cwd.pop_back();
    EXPECT_NE(ran.find("cwd=" + Utf8(cwd)), std::string::npos) << ran;
    EXPECT_EQ(form.Entries.size(), 2u);  // the list stays for the next launch
}

TEST_F(PelsantWindow, LaunchFailures) {
    form.show();
    // Cancelled save dialog: nothing is written or started.
    form.Button4.click();
    EXPECT_FALSE(Exists(sdk_ / L"cached.ls"));

    // Missing qlumpy.bat: the script is written, the shell's refusal is shown.
    nextAnswer = {L"C:\\a.wad"};
    form.Button4.click();
    EXPECT_EQ(ReadBytes(sdk_ / L"cached.ls"), "$DEST \"c:\\a.wad\"\r\n");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], common::CannotStartMessage(sdk_ / L"qlumpy.bat", ERROR_FILE_NOT_FOUND));

    // A script that cannot be written: the old one stays, qlumpy.bat is not opened.
    WriteBytes(sdk_ / L"qlumpy.bat", kRecordingBatch);
    SetFileAttributesW((sdk_ / L"cached.ls").c_str(), FILE_ATTRIBUTE_READONLY);
    nextAnswer = {L"C:\\b.wad"};
    form.Button4.click();
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[1].find(sdk_ / L"cached.ls"), std::wstring::npos) << Utf8(errors.messages[1]);
    SetFileAttributesW((sdk_ / L"cached.ls").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(sdk_ / L"cached.ls"), "$DEST \"c:\\a.wad\"\r\n");
    Pump(500);
    EXPECT_FALSE(Exists(sdk_ / L"qlumpy-ran.txt"));
}

TEST_F(PelsantWindow, TextsFollowTheLanguageFile) {
    struct Case {
        const char* ini;
        std::vector<std::wstring> buttons;
        std::wstring openTitle, saveFilter, nameCaption, buildWad;
    };
    const Case cases[] = {
        {"[General]\r\nLanguage=1\r\n",
         {L"Додати", L"Перейменувати", L"Видалити", L"Запуск"},
         L"Відкрити картинку",
         L"Файли WAD для Lumpy (*.wad)|*.wad",
         L"Назва текстури",
         L"Зібрати WAD"},
        {"[General]\r\nLanguage=$2\r\n",
         {L"Добавить", L"Переименовать", L"Удалить", L"Запуск"},
         L"Открыть картинку",
         L"Файлы WAD для Lumpy (*.wad)|*.wad",
         L"Имя текстуры",
         L"Собрать WAD"},
        {"[General]\r\nLanguage=3\r\n", {L"Button1", L"Button2", L"Button3", L"Button4"}, L"", L"", L"", L"Build WAD"},
    };
    for (const Case& c : cases) {
        WriteBytes(sdk_ / L"Pelsant.ini", c.ini);
        TForm1 window(sdk_ / L"Pelsant.exe");
        window.show();
        EXPECT_EQ(window.text(), L"Pelsant");
        RECT r;
        GetWindowRect(window.hwnd(), &r);
        const auto centred = common::CentredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                   r.right - r.left, r.bottom - r.top);
        EXPECT_EQ(r.left, centred.left);
        EXPECT_EQ(r.top, centred.top);
        const std::vector<std::wstring> buttons{window.Button1.text(), window.Button2.text(), window.Button3.text(),
                                                window.Button4.text()};
        EXPECT_EQ(buttons, c.buttons) << c.ini;
        EXPECT_EQ(window.OpenDialog1.title, c.openTitle);
        EXPECT_EQ(window.SaveDialog1.filter, c.saveFilter);
        EXPECT_EQ(window.NameDialogCaption, c.nameCaption);
        EXPECT_EQ(window.BuildWad.text(), c.buildWad);
    }
}

// Each fault is said in words; the user may keep the entry all the same.
TEST_F(PelsantWindow, AsksBeforeKeepingAnEntryThatQlumpyWouldRefuse) {
    form.show();
    const std::wstring wall = Bitmap(L"Wall.bmp", 30, 16, 24);
    std::wstring question;
    Add(wall, L"my wall", nullptr, Question{IDNO, &question}, Question{IDNO});
    EXPECT_TRUE(form.Entries.empty());
    for (const wchar_t* part : {L"\"my wall\" (Wall.bmp)", L"holds a blank", L"24 bits per pixel",
                                L"the width 30 is not a multiple of 4", L"Keep it anyway?"})
        EXPECT_NE(question.find(part), std::wstring::npos) << Utf8(part) << "\n" << Utf8(question);

    Add(wall, L"my wall", nullptr, Question{IDYES}, Question{IDNO});
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"my wall"});
    EXPECT_EQ(form.Entries[0].Format.bitsPerPixel, 24);

    // A clash with the kept entry is a fault of its own; a good entry asks nothing.
    Add(Bitmap(L"Other.bmp", 16, 16), L"MY WALL", nullptr, Question{IDNO, &question});
    EXPECT_NE(question.find(L"differs from \"my wall\" only in letter case"), std::wstring::npos) << Utf8(question);
    Add(Bitmap(L"Good.bmp", 64, 64), L"good");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"my wall", L"good"}));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PelsantWindow, AsksBeforeARenameThatQlumpyWouldSpoil) {
    form.show();
    const std::wstring brick = Bitmap(L"Brick.bmp", 16, 16);
    Add(brick, L"wall");
    Add(brick, L"brick");

    std::wstring question;
    form.ListBox1.selectAsUser(1);
    AnswerNameBox(L"WALL", nullptr, Question{IDNO, &question});
    form.Button2.click();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"wall", L"brick"}));
    EXPECT_NE(question.find(L"\"WALL\" (Brick.bmp)"), std::wstring::npos) << Utf8(question);

    // Renamed in place, an entry does not clash with itself.
    form.ListBox1.selectAsUser(0);
    AnswerNameBox(L"Wall");
    form.Button2.click();
    form.ListBox1.selectAsUser(1);
    AnswerNameBox(L"a_name_of_twenty_char", nullptr, Question{IDYES, &question});
    form.Button2.click();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Wall", L"a_name_of_twenty_char"}));
    EXPECT_NE(question.find(L"21 characters"), std::wstring::npos) << Utf8(question);
}

TEST_F(PelsantWindow, LaunchListsTheFailingEntriesAndAsksOnceBeforeTheScript) {
    form.show();
    const Lumpy good{.SourcePath = L"C:\\Tex\\good.bmp", .TextureName = L"good", .Width = 64, .Height = 64};
    Lumpy wide = good;
    wide.SourcePath = L"C:\\Tex\\wide.bmp";
    wide.TextureName = L"wide";
    wide.Width = 1024;
    wide.Height = 512;
    Lumpy stone = good;
    stone.TextureName = L"Камінь";
    form.Entries = {good, wide, stone};

    std::wstring question;
    AnswerQuestion({IDNO, &question});
    form.Button4.click();
    EXPECT_TRUE(asked.empty());  // no file asked for, nothing written
    EXPECT_FALSE(Exists(sdk_ / L"cached.ls"));
    EXPECT_EQ(question,
              L"2 of 3 textures will not come out right in qlumpy:\n\n"
              L"wide.bmp wide: 1024 × 512 makes a lump of 525066 bytes, more than the 327,680 that qlumpy holds\n"
              L"good.bmp Камінь: the name holds \"К\", \"а\", \"м\", \"і\", \"н\", \"ь\", which qlumpy reads as a "
              L"blank: it keeps only the letters A-Z, the digits 0-9 and the usual punctuation\n\n"
              L"Write the script and start qlumpy anyway?");

    // Yes: the script is written as always.
    WriteBytes(sdk_ / L"qlumpy.bat", "@echo off\r\n");
    AnswerQuestion({IDYES});
    nextAnswer = {L"C:\\w.wad"};
    form.Button4.click();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ReadBytes(sdk_ / L"cached.ls"),
              "$DEST \"c:\\w.wad\"\r\n$loadbmp \"c:\\tex\\good.bmp\"\r\ngood qpic 0 0 64 64\r\n"
              "$loadbmp \"c:\\tex\\wide.bmp\"\r\nwide qpic 0 0 1024 512\r\n"
              "$loadbmp \"c:\\tex\\good.bmp\"\r\n\xCA\xE0\xEC\xB3\xED\xFC qpic 0 0 64 64\r\n");

    // A long list names the first few and counts the rest.
    form.Entries.assign(20, wide);
    AnswerQuestion({IDNO, &question});
    form.Button4.click();
    EXPECT_NE(question.find(L"20 of 20 textures"), std::wstring::npos);
    EXPECT_NE(question.find(L"\n... and 8 more\n"), std::wstring::npos) << Utf8(question);
    EXPECT_TRUE(errors.messages.empty());
}

// Pelsant.ini may ask for map textures: the grab word and one more check.
TEST_F(PelsantWindow, MapTexturesInEachLanguage) {
    struct Case {
        const char* language;
        std::wstring sixteen;  // the words of the check
        std::wstring keep;     // and of the question
    };
    const Case cases[] = {
        {"0", L"40 × 24: a map texture (miptex) needs a width and a height that are multiples of 16",
         L"Keep it anyway?"},
        {"1", L"40 × 24: текстурі карти (miptex) потрібні ширина й висота, кратні 16", L"Усе одно залишити її?"},
        {"2", L"40 × 24: текстуре карты (miptex) нужны ширина и высота, кратные 16", L"Всё равно оставить её?"},
    };
    WriteBytes(sdk_ / L"qlumpy.bat", "@echo off\r\n");
    for (const Case& c : cases) {
        WriteBytes(sdk_ / L"Pelsant.ini",
                   std::string("[General]\r\nLanguage=") + c.language + "\r\nLumpKind=MipTex\r\n");
        TForm1 window(sdk_ / L"Pelsant.exe");
        window.show();
        EXPECT_EQ(window.lumpKind(), wad::LumpType::Miptex);
        std::wstring question;
        nextAnswer = {Bitmap(L"Small.bmp", 40, 24)};
        AnswerNextWindow([&](HWND box) {  // no resize: qlumpy gets the bitmap as it is
            PressDialogButton(box, IDNO);
            AnswerNameBox(L"small", nullptr, Question{IDYES, &question});
        });
        window.Button1.click();
        EXPECT_NE(question.find(c.sixteen), std::wstring::npos) << Utf8(question);
        EXPECT_NE(question.find(c.keep), std::wstring::npos) << Utf8(question);

        nextAnswer = {L"C:\\m.wad"};
        AnswerQuestion({IDYES});
        window.Button4.click();
        EXPECT_NE(ReadBytes(sdk_ / L"cached.ls").find("small miptex 0 0 40 24\r\n"), std::string::npos);
    }
}

// A change of Pelsant.ini counts at the next use, without a new start.
TEST_F(PelsantWindow, LumpKindIsReadWhenUsed) {
    form.show();
    WriteBytes(sdk_ / L"qlumpy.bat", "@echo off\r\n");
    form.Entries = {Lumpy{.SourcePath = L"C:\\t.bmp", .TextureName = L"t", .Width = 32, .Height = 32}};
    WriteBytes(sdk_ / L"Pelsant.ini", "[General]\r\nLumpKind=miptex\r\n");
    nextAnswer = {L"C:\\m.wad"};
    form.Button4.click();
    EXPECT_EQ(ReadBytes(sdk_ / L"cached.ls"),
              "$DEST \"c:\\m.wad\"\r\n$loadbmp \"c:\\t.bmp\"\r\nt miptex 0 0 32 32\r\n");
    EXPECT_TRUE(errors.messages.empty());
}

// Drops paths on the window as the shell does: WM_DROPFILES with a
// DROPFILES block of wide, double-zero-ended names, which the window frees.
void Drop(const TForm1& window, const std::vector<std::wstring>& paths) {
    size_t chars = 1;
    for (const std::wstring& path : paths)
        chars += path.size() + 1;
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* names = reinterpret_cast<wchar_t*>(drop + 1);
    for (const std::wstring& path : paths) {
        std::copy(path.begin(), path.end(), names);
        names += path.size() + 1;
    }
    GlobalUnlock(block);
    SendMessageW(window.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

TEST_F(PelsantWindow, BuildWadWritesTheListAndSaysWhatItDid) {
    form.show();
    const std::wstring brick = Bitmap(L"Brick.bmp", 64, 32);
    Add(brick, L"brick");
    Add(Bitmap(L"Fence.bmp", 16, 16), L"{fence");
    const std::wstring wad = bitmaps_ / L"Мапа.wad";

    // Cancelled: nothing is written.
    form.BuildWad.click();
    Settle();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[2].save);
    EXPECT_EQ(asked[2].args.title, L"Build WAD file");
    EXPECT_EQ(asked[2].args.filter, L"WAD files (*.wad)|*.wad");
    EXPECT_TRUE(asked[2].args.overwritePrompt);
    EXPECT_FALSE(Exists(wad));

    std::wstring report;
    nextAnswer = {wad};
    AnswerQuestion({IDOK, &report});
    form.BuildWad.click();
    Settle();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    const auto lumps = wad::ParseWad(ReadBytes(wad));
    EXPECT_EQ(LumpNames(lumps), (std::vector<std::string>{"brick", "{fence"}));
    for (const auto& lump : lumps)
        EXPECT_EQ(lump.type, wad::LumpType::Miptex) << lump.name;
    EXPECT_EQ(report, L"\"" + wad +
                          L"\" is written: 2 textures, 2 converted, 0 taken unchanged from the WAD built "
                          L"before.");

    // Built again after one picture changed: only that one is converted.
    WriteBytes(brick, MakeBmp({.width = 64, .height = 32, .bits = 32}));
    nextAnswer = {wad};
    AnswerQuestion({IDOK, &report});
    form.BuildWad.click();
    Settle();
    EXPECT_EQ(report, L"\"" + wad +
                          L"\" is written: 2 textures, 1 converted, 1 taken unchanged from the WAD built "
                          L"before.");

    // Picture lumps when Pelsant.ini asks for them, read at this click.
    WriteBytes(sdk_ / L"Pelsant.ini", "[General]\r\nLumpKind=qpic\r\n");
    nextAnswer = {wad};
    AnswerQuestion({IDOK});
    form.BuildWad.click();
    Settle();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    for (const auto& lump : wad::ParseWad(ReadBytes(wad)))
        EXPECT_EQ(lump.type, wad::LumpType::Qpic) << lump.name;
}

TEST_F(PelsantWindow, BuildWadRefusals) {
    form.show();
    // An empty list: said before any file is asked for.
    form.BuildWad.click();
    Settle();
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], L"The list is empty: add the pictures to build the WAD from.");

    // A name the game cannot hold stops the build, and nothing is written.
    Add(Bitmap(L"Brick.bmp", 16, 16), L"a name far too long for it", nullptr, Question{IDYES});
    const std::wstring wad = bitmaps_ / L"x.wad";
    nextAnswer = {wad};
    form.BuildWad.click();
    Settle();
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_TRUE(errors.messages[1].starts_with(L"The WAD was not written:\n\n")) << Utf8(errors.messages[1]);
    EXPECT_NE(errors.messages[1].find(L"a name far too long for it"), std::wstring::npos) << Utf8(errors.messages[1]);
    EXPECT_FALSE(Exists(wad));
}

TEST_F(PelsantWindow, SelectingAnEntryShowsItsTextureAndSettings) {
    form.show();
    EXPECT_TRUE(form.SourceImage.empty());
    EXPECT_EQ(form.PreviewInfo.text(), L"Select an entry to see its texture.");
    Add(Bitmap(L"Brick.bmp", 64, 32), L"brick");
    Add(Bitmap(L"Fence.bmp", 16, 16), L"{fence");
    Add(Bitmap(L"Water.bmp", 32, 32), L"!water");

    struct Case {
        int entry;
        std::wstring size;
        bool transparent, water;
    };
    for (const Case& c :
         {Case{0, L"64 × 32 pixels, PSNR ", false, false}, Case{1, L"16 × 16 pixels, PSNR ", true, false},
          Case{2, L"32 × 32 pixels, PSNR ", false, true}}) {
        form.ListBox1.selectAsUser(c.entry);
        Settle();
        EXPECT_FALSE(form.SourceImage.empty());
        EXPECT_FALSE(form.TextureImage.empty());
        EXPECT_TRUE(form.PreviewInfo.text().starts_with(c.size)) << Utf8(form.PreviewInfo.text());
        EXPECT_TRUE(form.PreviewInfo.text().ends_with(L" dB")) << Utf8(form.PreviewInfo.text());
        EXPECT_EQ(form.Dither.position(), 75);
        EXPECT_EQ(form.KeyColour.enabled(), c.transparent);
        EXPECT_EQ(form.FogColour.enabled(), c.water);
    }

    // A picture that went missing says so in place of its preview.
    DeleteFileW(form.Entries[0].SourcePath.c_str());
    form.ListBox1.selectAsUser(0);
    Settle();
    EXPECT_TRUE(form.SourceImage.empty());
    EXPECT_NE(form.PreviewInfo.text().find(L"Brick.bmp"), std::wstring::npos) << Utf8(form.PreviewInfo.text());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PelsantWindow, SettingsAreKeptInTheProjectFileForThePicture) {
    form.show();
    // A name Windows-1251 cannot hold: the project file is UTF-16.
    const std::wstring fence = Bitmap(L"漢字.bmp", 16, 16);
    Add(fence, L"{fence");
    form.ListBox1.selectAsUser(0);
    form.Dither.setPosition(30);
    form.KeyColour.setText(L"00ff0");  // not yet a colour: nothing kept
    EXPECT_EQ(form.project().settingsFor(fence).keyColour, std::nullopt);
    form.KeyColour.setText(L"00ff00");
    form.AlphaThreshold.setText(L"200");
    // Written once the changes settle, not at every keystroke.
    EXPECT_FALSE(Exists(sdk_ / L"Pelsant.lsp"));
    ui::Application::runUntil([this] { return !form.settingsWaiting(); });
    EXPECT_EQ(ReadBytes(sdk_ / L"Pelsant.lsp").substr(0, 2), "\xFF\xFE");

    // Another run: the same picture added again gets them back.
    TForm1 again(sdk_ / L"Pelsant.exe");
    again.show();
    nextAnswer = {fence};
    AnswerNameBox(L"{fence2");
    again.Button1.click();
    again.ListBox1.selectAsUser(0);
    ui::Application::runUntil([&again] { return !again.previewing(); });
    EXPECT_EQ(again.Dither.position(), 30);
    EXPECT_EQ(again.KeyColour.text(), L"00FF00");
    EXPECT_EQ(again.AlphaThreshold.text(), L"200");
    const textures::ConvertSettings kept = again.project().settingsFor(fence);
    EXPECT_FLOAT_EQ(kept.dither, 0.3f);
    EXPECT_EQ(kept.keyColour, (imaging::Rgb{0, 0xFF, 0}));
    EXPECT_EQ(kept.alphaThreshold, 200);
    // Another picture keeps the defaults.
    EXPECT_EQ(again.project().settingsFor(bitmaps_ / L"other.bmp"), textures::ConvertSettings{});
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PelsantWindow, DroppedFilesAndFoldersAddTheirPictures) {
    form.show();
    const std::wstring folder = bitmaps_ / L"Папка";
    MakeFolders(folder);
    WriteBytes(folder + L"\\b_wall.bmp", MakeBmp({.width = 32, .height = 32}));
    WriteBytes(folder + L"\\A_floor.bmp", MakeBmp({.width = 16, .height = 48}));
    WriteBytes(folder + L"\\notes.txt", "not a picture");
    MakeFolders(folder + L"\\inner.bmp");  // a folder, not a picture
    const std::wstring damaged = bitmaps_ / L"damaged.bmp";
    WriteBytes(damaged, "BM and nothing more");
    const std::wstring empty = bitmaps_ / L"Empty";
    MakeFolders(empty);

    std::wstring refused;
    AnswerQuestion({IDOK, &refused});
    Drop(form, {folder, damaged, empty});
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A_floor", L"b_wall"}));
    EXPECT_EQ(form.Entries[0].Height, 48);
    EXPECT_TRUE(refused.starts_with(L"These files were not added:")) << Utf8(refused);
    EXPECT_NE(refused.find(damaged), std::wstring::npos) << Utf8(refused);
    EXPECT_NE(refused.find(L"\"" + empty + L"\" holds no PNG"), std::wstring::npos) << Utf8(refused);
    EXPECT_TRUE(errors.messages.empty());
}

// Map textures need sides that are multiples of 16: the offer comes before the name.
TEST_F(PelsantWindow, OffersToResizeAPictureToMultiplesOf16) {
    form.show();
    const std::wstring odd = Bitmap(L"Odd.bmp", 40, 25);  // 40 lies halfway and goes up; 25 is nearer 32
    std::wstring offer;
    Add(odd, L"kept", nullptr, std::nullopt, Question{IDNO, &offer});  // 8 bits: qlumpy takes it
    EXPECT_EQ(offer,
              L"The picture \"Odd.bmp\" is 40 × 25 pixels; a map texture needs sides that are multiples of "
              L"16.\n\nResize it to 48 × 32?");
    Add(odd, L"resized", nullptr, std::nullopt, Question{IDYES});  // a TGA now: no question about qlumpy
    ASSERT_EQ(form.Entries.size(), 2u);
    EXPECT_EQ(form.Entries[0].SourcePath, odd);
    EXPECT_EQ(form.Entries[0].Width, 40);
    const Lumpy& resized = form.Entries[1];
    EXPECT_EQ(resized.Width, 48);
    EXPECT_EQ(resized.Height, 32);
    EXPECT_TRUE(resized.SourcePath.starts_with(sdk_ / L"Resized\\Odd-")) << Utf8(resized.SourcePath);
    EXPECT_EQ(ReadBytes(odd), MakeBmp({.width = 40, .height = 25, .bits = 8}));  // the original stays

    // The copy is what the WAD is built from.
    form.Entries.erase(form.Entries.begin());
    nextAnswer = {bitmaps_ / L"r.wad"};
    AnswerQuestion({IDOK});
    form.BuildWad.click();
    Settle();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    EXPECT_EQ(LumpNames(wad::ParseWad(ReadBytes(bitmaps_ / L"r.wad"))), std::vector<std::string>{"resized"});
}

// The build runs off the window's thread: the window answers while it runs,
// and Cancel stops it with nothing written. The pool's one worker is held by
// the test, so the build is surely still running when the window answers.
TEST_F(PelsantWindow, AnswersWhileABuildRunsAndCancelledWritesNothing) {
    form.show();
    Add(Bitmap(L"Brick.bmp", 64, 32), L"brick");
    Add(Bitmap(L"Floor.bmp", 32, 32), L"floor");
    struct OneWorker {
        OneWorker() { common::SetWorkerCount(1); }
        ~OneWorker() { common::SetWorkerCount(0); }
    } oneWorker;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    common::RunInPool([&] {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
    });

    const std::wstring wad = bitmaps_ / L"held.wad";
    nextAnswer = {wad};
    form.BuildWad.click();
    EXPECT_TRUE(form.building());
    EXPECT_EQ(form.BuildWad.text(), L"Cancel");
    EXPECT_TRUE(form.Progress.visible());
    EXPECT_EQ(form.Progress.maximum(), 2);

    // Another thread asks the window for its caption and waits for the answer.
    std::atomic<bool> answered = false;
    std::wstring caption(64, L'\0');
    std::thread asker([&] {
        caption.resize(static_cast<size_t>(
            SendMessageW(form.hwnd(), WM_GETTEXT, caption.size(), reinterpret_cast<LPARAM>(caption.data()))));
        answered = true;
        PostMessageW(form.hwnd(), WM_NULL, 0, 0);  // wakes the loop below
    });
    ui::Application::runUntil([&] { return answered.load(); });
    asker.join();
    EXPECT_EQ(caption, L"Pelsant");
    EXPECT_TRUE(form.building());

    form.BuildWad.click();  // Cancel
    EXPECT_FALSE(form.BuildWad.enabled());
    {
        const std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    Settle();
    EXPECT_FALSE(Exists(wad));
    EXPECT_FALSE(Exists(wad + L".pelsant"));
    EXPECT_EQ(form.BuildWad.text(), L"Build WAD");
    EXPECT_TRUE(form.BuildWad.enabled());
    EXPECT_FALSE(form.Progress.visible());
    EXPECT_TRUE(errors.messages.empty());

    // Built again, to the end.
    nextAnswer = {wad};
    AnswerQuestion({IDOK});
    form.BuildWad.click();
    Settle();
    EXPECT_EQ(LumpNames(wad::ParseWad(ReadBytes(wad))), (std::vector<std::string>{"brick", "floor"}));
}

// The message once named a copy that exists nowhere ("Resized\Odd.bmp") and
// did not say that the picture stayed out of the list.
TEST_F(PelsantWindow, ACopyThatCannotBeWrittenKeepsThePictureOutAndNamesTheCopy) {
    form.show();
    WriteBytes(sdk_ / L"Resized", "a file where the folder of copies goes");
    const std::wstring odd = Bitmap(L"Odd.bmp", 40, 25);
    nextAnswer = {odd};
    AnswerQuestion({IDYES});
    form.Button1.click();
    ASSERT_EQ(errors.messages.size(), 1u);
    const std::wstring& message = errors.messages[0];
    const std::wstring start =
        L"The picture \"" + odd + L"\" was not added: its resized copy \"" + sdk_ / L"Resized\\Odd-";
    EXPECT_TRUE(message.starts_with(start)) << Utf8(message);
    EXPECT_NE(message.find(L" 48x32.tga\": ", start.size()), std::wstring::npos) << Utf8(message);
    EXPECT_TRUE(form.Entries.empty());
}

// The game draws no side longer than 512: the offer fits the picture within
// it, proportions kept, for a picture lump too.
TEST_F(PelsantWindow, OffersToResizeAPictureLargerThanTheGameDraws) {
    form.show();
    const std::wstring large = Bitmap(L"Large.bmp", 1000, 600);
    std::wstring offer;
    Add(large, L"large", nullptr, std::nullopt, Question{IDYES, &offer});
    EXPECT_EQ(offer,
              L"The picture \"Large.bmp\" is 1000 × 600 pixels; the game draws no texture with a side longer "
              L"than 512.\n\nResize it to 512 × 304?");
    ASSERT_EQ(form.Entries.size(), 1u);
    EXPECT_EQ(form.Entries[0].Width, 512);
    EXPECT_EQ(form.Entries[0].Height, 304);

    WriteBytes(sdk_ / L"Pelsant.ini", "[General]\r\nLumpKind=qpic\r\n");
    Add(large, L"picture", nullptr, std::nullopt, Question{IDYES, &offer});
    EXPECT_NE(offer.find(L"Resize it to 512 × 307?"), std::wstring::npos) << Utf8(offer);
    ASSERT_EQ(form.Entries.size(), 2u);
    EXPECT_EQ(form.Entries[1].Height, 307);
    EXPECT_TRUE(errors.messages.empty());
}

}  // namespace

// Put the list in this WAD builds off the window's thread as Build WAD does:
// Cancel and the progress meanwhile, and the WAD window shows the WAD anew.
TEST_F(PelsantWindow, PutsTheListInAnOpenWadOffTheWindowsThread) {
    form.show();
    Add(Bitmap(L"Brick.bmp", 64, 32), L"brick");
    const std::wstring wad = bitmaps_ / L"other.wad";
    WriteBytes(wad,
               wad::WadBytes({{"keep", wad::LumpType::Qpic, wad::QpicLump({.width = 1, .height = 1, .pixels = {0}})}}));
    form.OpenTextureFile(wad);
    wadscript::WadBrowser& browser = *form.browser();
    std::wstring question, report;
    AnswerQuestion({IDYES, &question});
    browser.UpdateWad.click();
    EXPECT_EQ(question,
              L"Replace or add the 1 texture of Pelsant's list in \"" + wad + L"\"? Its other lumps stay as they are.");
    EXPECT_TRUE(form.building());
    EXPECT_EQ(form.BuildWad.text(), L"Cancel");
    EXPECT_TRUE(form.Progress.visible());
    AnswerQuestion({IDOK, &report});
    Settle();
    EXPECT_EQ(report, L"\"" + wad + L"\" is updated with 1 texture.");
    EXPECT_EQ(LumpNames(wad::ParseWad(ReadBytes(wad))), (std::vector<std::string>{"keep", "brick"}));
    EXPECT_EQ(browser.LumpList.count(), 2);
    EXPECT_EQ(form.BuildWad.text(), L"Build WAD");
    EXPECT_FALSE(form.Progress.visible());

    // Cancelled before any picture is done: the WAD stays as it was.
    const std::string before = ReadBytes(wad);
    Add(Bitmap(L"Floor.bmp", 32, 32), L"floor");
    struct OneWorker {
        OneWorker() { common::SetWorkerCount(1); }
        ~OneWorker() { common::SetWorkerCount(0); }
    } oneWorker;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    common::RunInPool([&] {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
    });
    AnswerQuestion({IDYES});
    browser.UpdateWad.click();
    EXPECT_TRUE(form.building());
    form.BuildWad.click();  // Cancel
    {
        const std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    Settle();
    EXPECT_EQ(ReadBytes(wad), before);
    EXPECT_TRUE(errors.messages.empty());
}
