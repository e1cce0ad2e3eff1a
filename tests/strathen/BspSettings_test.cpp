#include <gtest/gtest.h>

#include <functional>

#include "BspSettings.h"
#include "StrathenTestSupport.h"
#include "common/Cp1251.h"
#include "common/Error.h"

using namespace bspview;
using namespace testing_support;
using namespace strathen_test;

TEST(BspSettings, AMissingFileGivesTheDefaultsAndIsNotCreated) {
    TempFolder folder;
    EXPECT_EQ(ReadBspSettings(folder / L"Strathen.ini"), BspViewSettings{});
    EXPECT_FALSE(Exists(folder / L"Strathen.ini"));
}

TEST(BspSettings, ValuesAreReadClampedAndCheckedAgainstTheirLists) {
    struct Case {
        const char* name;
        std::string file;
        std::function<void(BspViewSettings&)> expect;
    };
    const Case cases[] = {
        {"list index outside its list is none", "[BSP_view]\nResolution=9\nBPP=2\nHerz=-1\nEdges=3\n",
         [](auto& s) { s.Resolution = s.BPP = s.Herz = s.Edges = kNone; }},
        {"last item of each list", "[BSP_view]\nResolution=5\nBPP=1\nHerz=5\nEdges=2\n",
         [](auto& s) {
             s.Resolution = s.Herz = 5;
             s.BPP = 1;
             s.Edges = 2;
         }},
        {"hexadecimal indices", "[BSP_view]\nResolution=0x2\nHerz=$3\n",
         [](auto& s) {
             s.Resolution = 2;
             s.Herz = 3;
         }},
        {"numbers below their ranges",
         "[BSP_view]\nGamma=0\nBrightness=-4\nMovmentSpeed=0\nMouseSensitivity=-1\n"
         "SpecialTexturesTransparency=-10\n",
         [](auto& s) {
             s.Gamma = 5;
             s.Brightness = 0;
             s.MovmentSpeed = 1;
             s.MouseSensitivity = 0;
             s.SpecialTexturesTransparency = 0;
         }},
        {"numbers above their ranges",
         "[BSP_view]\nGamma=21\nBrightness=99\nMovmentSpeed=6\nMouseSensitivity=25\n"
         "SpecialTexturesTransparency=300\n",
         [](auto& s) {
             s.Gamma = 20;
             s.Brightness = 10;
             s.MovmentSpeed = 5;
             s.MouseSensitivity = 20;
             s.SpecialTexturesTransparency = 255;
         }},
        {"words are no numbers", "[BSP_view]\nLighting=no\nFullScreen=yes\nGamma=1.5\nNoClip=true\n", nullptr},
        {"Booleans: any number other than 0",
         "[BSP_view]\nLighting=0\nFullScreen=-1\nMouseInvert=2\nNoClip=0x1\n"
         "SpecialTextures=1\n",
         [](auto& s) {
             s.Lighting = false;
             s.FullScreen = s.MouseInvert = s.NoClip = s.SpecialTextures = true;
         }},
        {"texts as they are", "[general]\nspawnentity=info_player_deathmatch\n[BSP_VIEW]\nLoadBSP=de_dust.bsp\n",
         [](auto& s) {
             s.SpawnEntity = L"info_player_deathmatch";
             s.LoadBSP = L"de_dust.bsp";
         }},
        {"empty texts stay empty", "[General]\nSpawnEntity=\n", [](auto& s) { s.SpawnEntity.clear(); }},
        {"a folder without hl.exe is no path", "[General]\nPath=C:\\Windows\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder / L"Strathen.ini", c.file);
        BspViewSettings expected;
        if (c.expect)
            c.expect(expected);
        EXPECT_EQ(ReadBspSettings(folder / L"Strathen.ini"), expected);
    }
}

TEST(BspSettings, PathIsKeptOnlyWhenHlExeIsThere) {
    TempFolder folder(L"\u0418\u0433\u0440\u044B HL");
    const std::wstring game = folder.path().substr(0, folder.path().size() - 1);
    WriteBytes(folder / L"Strathen.ini", "[General]\nPath=" + common::WideToCp1251(game) + "\n");
    EXPECT_EQ(ReadBspSettings(folder / L"Strathen.ini").Path, L"");
    WriteBytes(folder / L"hl.exe", "MZ");
    EXPECT_EQ(ReadBspSettings(folder / L"Strathen.ini").Path, game);
}

TEST(BspSettings, AFileWrittenFromNothingHoldsTheSeventeenEntriesInOrder) {
    TempFolder folder;
    WriteBspSettings(folder / L"Strathen.ini", BspViewSettings{});
    EXPECT_EQ(ReadBytes(folder / L"Strathen.ini"), Crlf(DefaultSettingsLines()));
}

TEST(BspSettings, WritingKeepsForeignLinesAndStoresNoneAsMinusOne) {
    TempFolder folder;
    const std::wstring file = folder / L"Strathen.ini";
    WriteBytes(file, Crlf({"; by hand", "[General]", "Language=1", "Path=old", "[BSP_view]", "Gamma=12", "Extra=kept",
                           "[Other]", "Key=value"}));
    BspViewSettings s;
    s.Resolution = s.BPP = s.Herz = s.Edges = kNone;
    s.Path = L"D:\\\u0406\u0433\u0440\u0438 HL";
    s.LoadBSP = L"c1a0";
    s.SpawnEntity = L"";
    WriteBspSettings(file, s);
    EXPECT_EQ(ReadBytes(file),
              Crlf({"; by hand",         "[General]",     "Language=1",     "Path=D:\\\xB2\xE3\xF0\xE8 HL",
                    "SpawnEntity=",      "[BSP_view]",    "Gamma=10",       "Extra=kept",
                    "Resolution=-1",     "BPP=-1",        "Herz=-1",        "FullScreen=0",
                    "Lighting=1",        "MouseInvert=0", "NoClip=0",       "SpecialTexturesTransparency=80",
                    "SpecialTextures=0", "Brightness=8",  "MovmentSpeed=2", "MouseSensitivity=3",
                    "Edges=-1",          "LoadBSP=c1a0",  "[Other]",        "Key=value"}));
}

TEST(BspSettings, AFileThatCannotBeWrittenIsLeftWholeAndNamedInTheError) {
    TempFolder folder;
    const std::wstring file = folder / L"Strathen.ini";
    WriteBytes(file, "[General]\r\nPath=kept\r\n");
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    try {
        WriteBspSettings(file, BspViewSettings{});
        ADD_FAILURE() << "no error";
    } catch (const common::Error& e) {
        EXPECT_EQ(e.message(), L"Unable to write to " + file + L": " + common::SystemMessage(ERROR_ACCESS_DENIED));
    }
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(file), "[General]\r\nPath=kept\r\n");
}

TEST(BspSettings, TenthsAndTwentieths) {
    const std::pair<int, const wchar_t*> tenths[] = {{0, L"0.0"},  {5, L"0.5"},  {8, L"0.8"},
                                                     {10, L"1.0"}, {15, L"1.5"}, {20, L"2.0"}};
    for (const auto& [value, text] : tenths)
        EXPECT_EQ(FormatTenths(value), text) << value;
    const std::pair<int, const wchar_t*> twentieths[] = {{0, L"0.0"}, {1, L"0.05"}, {2, L"0.1"},   {3, L"0.15"},
                                                         {4, L"0.2"}, {10, L"0.5"}, {19, L"0.95"}, {20, L"1.0"}};
    for (const auto& [value, text] : twentieths)
        EXPECT_EQ(FormatTwentieths(value), text) << value;
}
