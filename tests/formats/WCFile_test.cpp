/*
 * Checks how lists of game configurations are stored in GameCfg.wc and read back, and how
 * ConfigList and FgdFileList keep them. Sample and SampleBytes describe the same configuration as
 * an object and as file bytes, so a change to the field order or texts of one needs the same
 * change in the other. The layout is compared in memory through GameCfgToBytes and
 * GameCfgFromBytes. ReadGameCfg and WriteGameCfg run in a temporary folder, where the tests also
 * look at what a failed write leaves on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "common/Error.h"
#include "tests/support/TestSupport.h"
#include "formats/wcfile/WCFile.h"

using namespace gamecfg;
using namespace testing_support;

namespace {

// How far ReadGameCfg read the file at path into list.
GameCfgRead ReadWhole(ConfigList& list, const std::wstring& path) {
    // ReadGameCfg reports through this argument. Tests use it as a truth value for a whole read,
    // or look at outcome, count and config when a read stopped short.
    GameCfgRead read;
    ReadGameCfg(list, path, read);
    return read;
}

// The expected bytes are spelled out here independently of the writer.
const std::string kHeader("Game Configurations File\r\n\x1A\0\x33\x33\xB3\x3F", 32);
// What the writer puts behind the zero of an FGD text. The bytes belong to positions in the
// 128-byte field, not to the start of the remainder: "c.fgd" has its zero at 5 and goes on with
// byte 6 of this table.
const std::string kFill(
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x21\x19\x47\x00"
    "\x00\x02\x00\x00\x00\x00\x00\x00\xCC\x80\x48\x00\x48\x3D\x81\x01"
    "\xF7\x04\x48\x00\x7C\x3D\x81\x01\x3D\x12\x48\x00\x7C\x3D\x81\x01"
    "\x01\x00\x00\x00\x09\x03\x48\x00\xFF\xFF\xFF\xFF\x48\x3D\x81\x01"
    "\x91\x01\x48\x00\x01\x00\x00\x00\x40\xB5\x4B\x00\x48\x3D\x81\x01"
    "\x3D\x13\x48\x00\x47\x00\x00\x00\x11\x00\x00\x00\x88\xF4\x12\x00"
    "\xF7\x04\x48\x00\xF7\x04\x48\x00\xC8\xF4\x12\x00\xA7\x09\x48\x00"
    "\xC8\xF4\x12\x00\x68\xFC\x47\x00\x48\xD7\x4D\x00\x71\x0A\x45\x00",
    128);

// Takes at most 128 characters: for a longer text the subtraction would wrap round and the string
// constructor throw. At exactly 128 there is no zero.
std::string Field(const std::string& text) { return text + std::string(128 - text.size(), '\0'); }
std::string FgdField(const std::string& text) {
    // A text of 128 characters fills the field and has no place for the zero; without this branch
    // substr(129) would throw. At 127 the zero is the last byte and substr(128) is empty.
    return text.size() == 128 ? text : text + '\0' + kFill.substr(text.size() + 1);
}
// Sets the low byte of a four-byte count, which reaches 255. Larger counts are spelled out where
// they are needed.
std::string Count(unsigned char n) { return std::string(1, static_cast<char>(n)) + std::string(3, '\0'); }

// A configuration whose texts name their own fields, so a field that lands
// at the wrong offset shows.
GameConfig Sample(const std::wstring& tag, uint8_t fgdCount = 0) {
    GameConfig c;
    c.Name = tag + L" name";
    c.GameExe = tag + L"exe";
    c.DefaultBrushEntity = tag + L"brush";
    c.DefaultPointEntity = tag + L"point";
    c.BspTool = tag + L"bsp";
    c.RadTool = tag + L"rad";
    c.VisTool = tag + L"vis";
    c.GameFolder = tag + L"game";
    c.MapSourceFolder = tag + L"mapsrc";
    c.CompiledMapFolder = tag + L"maps";
    c.CsgTool = tag + L"csg";
    c.ModFolder = tag + L"mod";
    c.BaseGameFolder = tag + L"base";
    c.FgdCount = fgdCount;
    for (int i = 0; i < fgdCount; ++i)
        c.FgdFiles[i] = tag + L"fgd" + std::to_wstring(i);
    return c;
}

std::string SampleBytes(const std::string& tag, unsigned char fgdCount = 0) {
    // The name, the FGD count and two fixed numbers take 140 bytes, the twelve texts below 1536,
    // together 1676. Each FGD file adds 128.
    std::string out = Field(tag + " name") + Count(fgdCount) + std::string("\x02\0\0\0\x03\0\0\0", 8);
    // This is the order in the file. The name is not among them because the counts stand between
    // it and the rest.
    for (const char* f : {"exe", "brush", "point", "bsp", "rad", "vis", "game", "mapsrc", "maps", "csg", "mod", "base"})
        out += Field(tag + f);
    for (int i = 0; i < fgdCount; ++i)
        out += FgdField(tag + "fgd" + std::to_string(i));
    return out;
}

ConfigList ListOf(std::initializer_list<GameConfig> configs) {
    ConfigList list;
    for (const GameConfig& c : configs)
        list.AddConfig(c);
    return list;
}

ConfigList ReadBack(const std::string& bytes) {
    ConfigList list;
    EXPECT_TRUE(GameCfgFromBytes(bytes, list));
    return list;
}

}  // namespace

TEST(WCFile, WritesTheLevelEditorsLayoutByteForByte) {
    GameConfig longName;
    longName.Name = std::wstring(128, L'N');
    GameConfig fgdEdges;
    fgdEdges.FgdCount = 4;
    // The edges of the fill: 127 characters leave room for just the zero, an empty text has its
    // zero first and fill from byte 1, and 128 characters leave no room for either.
    fgdEdges.FgdFiles = {std::wstring(127, L'a'), L"", std::wstring(128, L'b'), L"c.fgd"};
    GameConfig cyrillic;
    cyrillic.Name = L"Мій мод ґ";
    cyrillic.GameExe = L"C:\\Ігри\\hl.exe";
    GameConfig tooLong;
    // 72 characters more than the field holds.
    tooLong.ModFolder = std::wstring(200, L'x');

    // The first 140 bytes of a configuration without a name or FGD files; substr(128) leaves the
    // counts for a case with its own name.
    const std::string none = Field("") + Count(0) + std::string("\x02\0\0\0\x03\0\0\0", 8);
    // The twelve text fields behind the counts. ModFolder is the eleventh, so its case has ten
    // empty fields before it and one after.
    const std::string emptyFields = std::string(12 * 128, '\0');
    const struct {
        const char* what;
        ConfigList list;
        std::string bytes;
    } cases[] = {
        {"empty list", {}, kHeader + Count(0)},
        {"fields in file order", ListOf({Sample(L"A")}), kHeader + Count(1) + SampleBytes("A")},
        {"FGD entries and several configurations", ListOf({Sample(L"A", 2), Sample(L"B", 0), Sample(L"C", 1)}),
         kHeader + Count(3) + SampleBytes("A", 2) + SampleBytes("B") + SampleBytes("C", 1)},
        {"128-character name without zero", ListOf({longName}),
         kHeader + Count(1) + std::string(128, 'N') + none.substr(128) + emptyFields},
        {"FGD fill after one zero", ListOf({fgdEdges}),
         kHeader + Count(1) + Field("") + Count(4) + std::string("\x02\0\0\0\x03\0\0\0", 8) + emptyFields +
             std::string(127, 'a') + '\0' + '\0' + kFill.substr(1) + std::string(128, 'b') + "c.fgd" + '\0' +
             kFill.substr(6)},
        {"Windows-1251 text", ListOf({cyrillic}),
         kHeader + Count(1) + Field("\xCC\xB3\xE9 \xEC\xEE\xE4 \xB4") + Count(0) +
             std::string("\x02\0\0\0\x03\0\0\0", 8) + Field("C:\\\xB2\xE3\xF0\xE8\\hl.exe") + emptyFields.substr(128)},
        {"text over 128 characters cut", ListOf({tooLong}),
         kHeader + Count(1) + none + emptyFields.substr(0, 10 * 128) + std::string(128, 'x') + Field("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string written = GameCfgToBytes(c.list);
        EXPECT_EQ(written, c.bytes);
        // The characters cut off are not in the file, so this case cannot read back as the list it
        // came from.
        if (std::string(c.what) != "text over 128 characters cut") {
            EXPECT_EQ(ReadBack(written), c.list);
        }
    }
    // 36 bytes of header and count, then 1676 for one configuration without FGD files.
    EXPECT_EQ(GameCfgToBytes(ListOf({GameConfig{}})).size(), 1712u);
}

// The level editor writes full 32-bit counts, its own values where we write
// 2 and 3, and leaves stack bytes behind the zero of each text.
TEST(WCFile, ReadsAFileAsTheLevelEditorWritesItAndWritesItBackInOurForm) {
    // 32 bytes as in kHeader but with other contents: the reader takes the length and does not
    // insist on the text or the number at the end.
    std::string file = std::string("Worldcraft Configs\x1A\x1A", 20) + std::string(8, '\x7F') + "\x9A\x99\x99\x3F";
    file += std::string("\x02\x00\x00\x00", 4);
    // The name ends at its zero; what stands behind it, up to byte 128, must not reach the list.
    file += std::string("Half-Life\0\xCC\xCC garbage", 20) + std::string(108, '\xCC');
    // One FGD file, then 7 and 9 in the places where the writer puts 2 and 3. The list does not
    // keep them, so they are gone after writing back.
    file += std::string("\x01\x00\x00\x00\x07\x00\x00\x00\x09\x00\x00\x00", 12);
    for (const char* f : {"exe", "brush", "point", "bsp", "rad", "vis", "game", "mapsrc", "maps", "csg", "mod", "base"})
        file += std::string(f) + '\0' + std::string(127 - strlen(f), '\xEE');
    file += std::string("halflife.fgd\0", 13) + std::string(115, '\x55');
    file += SampleBytes("B");
    // The count of 2 is met before these bytes, so the read still counts as whole, and writing
    // back drops them.
    file += "trailing bytes that belong to no configuration";

    GameConfig first;
    first.Name = L"Half-Life";
    first.GameExe = L"exe", first.DefaultBrushEntity = L"brush", first.DefaultPointEntity = L"point";
    first.BspTool = L"bsp", first.RadTool = L"rad", first.VisTool = L"vis", first.GameFolder = L"game";
    first.MapSourceFolder = L"mapsrc", first.CompiledMapFolder = L"maps", first.CsgTool = L"csg";
    first.ModFolder = L"mod", first.BaseGameFolder = L"base";
    first.FgdCount = 1;
    first.FgdFiles[0] = L"halflife.fgd";
    const ConfigList expected = ListOf({first, Sample(L"B")});

    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    WriteBytes(path, file);
    ConfigList list;
    EXPECT_TRUE(ReadWhole(list, path));
    EXPECT_EQ(list, expected);

    WriteGameCfg(list, path);
    EXPECT_EQ(ReadBytes(path), GameCfgToBytes(expected));
    EXPECT_EQ(ReadBytes(path).substr(0, 36), kHeader + Count(2));
}

TEST(WCFile, CountZeroReadsNothingWhateverFollows) {
    // With the empty tail the file ends after one byte of the count, and a single 0 is enough to
    // read as an empty list. With the longer tail a complete configuration follows, but the count
    // does not include it.
    for (const std::string& tail : {std::string(), std::string("\0\0\0", 3) + SampleBytes("A")}) {
        ConfigList list;
        std::string bytes = kHeader;
        bytes += '\0';
        bytes += tail;
        EXPECT_TRUE(GameCfgFromBytes(bytes, list));
        EXPECT_EQ(list.ConfigCount(), 0);
    }
}

// A count the list cannot hold would lose the rest at the next write, so the
// file counts as not read whole; what fits stays readable for display.
TEST(WCFile, CountsAboveWhatTheListHoldsAreNotReadWhole) {
    std::string configs;
    for (int i = 0; i < 256; ++i)
        configs += SampleBytes(std::to_string(i));
    // 700 FGD files: the ones behind the 255th span more than a read-ahead.
    std::string manyFgd =
        Field("many") + std::string("\xBC\x02\0\0\x02\0\0\0\x03\0\0\0", 12) + std::string(12 * 128, '\0');
    // The count BC 02 00 00 is 0x2BC, 700. The list takes 255 names, so the reader must pass over
    // 445 fields, 56960 bytes, to find the next configuration.
    for (int i = 0; i < 700; ++i)
        manyFgd += FgdField(std::string(1, 'f') + std::to_string(i));
    std::vector<GameConfig> first255;
    for (int i = 0; i < 255; ++i)
        first255.push_back(Sample(std::to_wstring(i)));
    GameConfig many;
    many.Name = L"many";
    many.FgdCount = 255;
    for (int i = 0; i < 255; ++i)
        many.FgdFiles[i] = L"f" + std::to_wstring(i);

    const struct {
        const char* what;
        std::string bytes;
        // What the list holds afterwards, in file order.
        std::vector<GameConfig> kept;
        GameCfgRead::Outcome outcome;
        // The count found in the file when it is above the limit, 256 or 700 here; 0 for a file
        // cut short.
        uint32_t count;
        // Index of the configuration with too many FGD files, or -1 when the fault is not in one
        // configuration.
        int config;
    } cases[] = {
        // The low byte alone, 0, once read as an empty file.
        {"256 configurations", kHeader + std::string("\0\x01\0\0", 4) + configs, first255, GameCfgRead::TooManyConfigs,
         256, -1},
        {"a high count byte, and the file ends",
         kHeader + std::string("\x01\0\0\x01", 4) + SampleBytes("A"),
         {Sample(L"A")},
         GameCfgRead::CutShort,
         0,
         -1},
        {"700 FGD files, then the next configuration where the count puts it",
         kHeader + Count(2) + manyFgd + SampleBytes("B"),
         {many, Sample(L"B")},
         GameCfgRead::TooManyFgdFiles,
         700,
         0},
    };
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.bytes);
        ConfigList list;
        // The second case asks for 0x01000001 configurations and has one. The end of the file
        // comes before the list is full, so the outcome is CutShort and not TooManyConfigs.
        const GameCfgRead read = ReadWhole(list, path);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.count, c.count);
        EXPECT_EQ(read.config, c.config);
        EXPECT_EQ(list.items(), c.kept);
    }
}

TEST(WCFile, ReadingAppendsToTheList) {
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    WriteBytes(path, kHeader + Count(1) + SampleBytes("B"));
    ConfigList list = ListOf({Sample(L"A")});
    EXPECT_TRUE(ReadWhole(list, path));
    EXPECT_EQ(list, ListOf({Sample(L"A"), Sample(L"B")}));
}

TEST(WCFile, TruncatedFileKeepsTheCompleteConfigurations) {
    const std::string whole = kHeader + Count(3) + SampleBytes("A") + SampleBytes("B", 2) + SampleBytes("C");
    // Header and count, A, then B with its two FGD files of 128 bytes.
    const size_t secondEnds = 36 + 1676 + 1676 + 256;
    // One byte short of A keeps nothing, and B without its second FGD file is left out as a whole.
    // At secondEnds two are complete, yet the count of 3 still makes the read CutShort. An empty
    // file is CutShort too, not an error.
    const struct {
        size_t length;
        int complete;
    } cases[] = {
        {0, 0}, {32, 0}, {36, 0}, {36 + 1675, 0}, {36 + 1676 + 1676 + 128, 1}, {secondEnds, 2}, {whole.size() - 1, 2},
    };
    TempFolder folder(L"Карти");
    const std::wstring path = folder / L"GameCfg.wc";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        WriteBytes(path, whole.substr(0, c.length));
        ConfigList list;
        EXPECT_EQ(ReadWhole(list, path).outcome, GameCfgRead::CutShort);
        const ConfigList all = ListOf({Sample(L"A"), Sample(L"B", 2)});
        // Takes the first complete entries of A and B, so the order is checked along with the
        // number.
        EXPECT_EQ(list.items(), std::vector(all.items().begin(), all.items().begin() + c.complete));
    }
}

TEST(WCFile, MissingFileSaysFileNotFoundAndNamesIt) {
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    ConfigList list;
    // A file that cannot be opened throws, unlike a short one, which is reported through the
    // outcome.
    try {
        ReadWhole(list, path);
        ADD_FAILURE() << "no error";
    } catch (const common::Error& e) {
        EXPECT_NE(e.message().find(path), std::wstring::npos);
        EXPECT_NE(e.message().find(common::SystemMessage(ERROR_FILE_NOT_FOUND)), std::wstring::npos);
    }
    EXPECT_EQ(list.ConfigCount(), 0);
}

TEST(WCFile, AtMost255ConfigurationsAreWritten) {
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    ConfigList list;
    for (int i = 0; i < kMaxConfigs; ++i)
        list.AddConfig(Sample(std::to_wstring(i)));
    WriteGameCfg(list, path);
    const std::string full = ReadBytes(path);
    // Offset 32 is the low byte of the count, right behind the header; 255 is the highest it can
    // hold.
    EXPECT_EQ(static_cast<unsigned char>(full[32]), 255);
    ConfigList back;
    EXPECT_TRUE(ReadWhole(back, path));
    EXPECT_EQ(back, list);

    // The programs refuse the 256th before adding it; a writer handed one
    // anyway writes nothing.
    list.AddConfig(Sample(L"256th"));
    const ConfigList before = list;
    EXPECT_THROW(WriteGameCfg(list, path), std::length_error);
    // The number is checked before the file is touched, so the full list written above is still
    // there.
    EXPECT_EQ(ReadBytes(path), full);
    EXPECT_EQ(list, before);
    EXPECT_THROW(GameCfgToBytes(list), std::length_error);
}

// A character outside Windows-1251 is refused, never stored as "?": the
// message names the text, the character and the file; the old file stays.
TEST(WCFile, TextWindowsCannotHoldIsRefusedAndNothingIsWritten) {
    const struct {
        std::wstring text;
        std::wstring character;
        // The field that gets the text; when null, fgd is the index into FgdFiles instead.
        std::wstring GameConfig::*field;
        int fgd;
    } cases[] = {
        {L"Jeu \u00C9t\u00E9", L"\u00C9", &GameConfig::Name, -1},
        {L"C:\\Games\\\u03A9\\hl.exe", L"\u03A9", &GameConfig::GameExe, -1},
        {L"C:\\\u65E5\\base.fgd", L"\u65E5", nullptr, 1},
    };
    TempFolder folder(L"\u041A\u0430\u0440\u0442\u0438");
    const std::wstring path = folder / L"GameCfg.wc";
    const std::string old = kHeader + Count(1) + SampleBytes("old");
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        WriteBytes(path, old);
        // Two FGD files, so that index 1 lies within FgdCount and its text has to be written.
        GameConfig config = Sample(L"A", 2);
        if (c.field)
            config.*c.field = c.text;
        else
            config.FgdFiles[static_cast<size_t>(c.fgd)] = c.text;
        try {
            // The bad text is in the second configuration, so a writer that converted and stored
            // them one by one would already have replaced part of the file.
            WriteGameCfg(ListOf({Sample(L"B"), config}), path);
            ADD_FAILURE() << "no error";
        } catch (const common::Error& e) {
            EXPECT_EQ(e.message(), L"\"" + c.text + L"\" cannot be stored in \"" + path + L"\": the character \"" +
                                       c.character + L"\" is not in the Windows-1251 code page. Nothing was written");
        }
        EXPECT_EQ(ReadBytes(path), old);
    }
}

TEST(WCFile, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    const std::string old = kHeader + Count(1) + SampleBytes("old");
    WriteBytes(path, old);
    // Set after the old contents are written, since the attribute would stop WriteBytes as well.
    // It makes the write below fail.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    const ConfigList list = ListOf({Sample(L"new"), Sample(L"newer")});
    EXPECT_THROW(WriteGameCfg(list, path), common::Error);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(list, ListOf({Sample(L"new"), Sample(L"newer")}));

    EXPECT_THROW(WriteGameCfg(list, folder / L"no such folder\\GameCfg.wc"), common::Error);
    // Writing does not create the folders of its path.
    EXPECT_FALSE(Exists(folder / L"no such folder"));
}

TEST(ConfigList, OperationsWorkOnCopiesInOrder) {
    ConfigList list;
    GameConfig a = Sample(L"A");
    // AddConfig returns the new number of configurations, not the index, which is one less.
    EXPECT_EQ(list.AddConfig(a), 1);
    a.Name = L"changed after adding";
    EXPECT_EQ(list.GetConfig(0).Name, L"A name");
    EXPECT_EQ(list.AddConfig(Sample(L"B")), 2);
    EXPECT_EQ(list.AddConfig(Sample(L"C")), 3);

    // DeleteConfig returns how many are left; the ones behind move down, so B is now at 0.
    EXPECT_EQ(list.DeleteConfig(0), 2);
    EXPECT_EQ(list, ListOf({Sample(L"B"), Sample(L"C")}));

    list.PutConfig(Sample(L"D"), 1);
    GameConfig taken = list.GetConfig(1);
    // GetConfig's result is copied into taken, so a change reaches the list through PutConfig and
    // not from here.
    taken.Name = L"not stored";
    EXPECT_EQ(list, ListOf({Sample(L"B"), Sample(L"D")}));
    EXPECT_EQ(list.ConfigCount(), 2);

    list.ClearConfigs();
    EXPECT_EQ(list.ConfigCount(), 0);
    EXPECT_EQ(FitText(std::wstring(300, L'q')), std::wstring(128, L'q'));
}

// Only the entries up to the last one written are stored; the others must
// still read, iterate and compare as the empty entries of a full table.
TEST(FgdFileList, UnstoredEntriesAreEmptyEntries) {
    FgdFileList written;
    // Writing index 3 stores entries 0 to 3; the 252 behind them are not stored.
    written[3] = L"d.fgd";
    // The const reference selects the reading operator[], which has to answer for entry 255
    // without storing it.
    const FgdFileList& read = written;
    EXPECT_EQ(read[0], L"");
    EXPECT_EQ(read[255], L"");
    // Iteration covers the full table of 256, not the four stored entries.
    EXPECT_EQ(std::distance(read.begin(), read.end()), 256);
    EXPECT_EQ(std::count(read.begin(), read.end(), L"d.fgd"), 1);

    FgdFileList storedEmpty;
    // Storing an empty text makes the stored part longer but leaves the table equal to a new one,
    // so comparison cannot go by stored length.
    storedEmpty[10] = L"";
    EXPECT_EQ(storedEmpty, FgdFileList{});
    EXPECT_EQ(FgdFileList({L"", L"", L"", L"d.fgd", L""}), written);
    // Compared both ways round, because the longer stored part is on the left here and on the
    // right below, and the text that differs is in the shorter one.
    EXPECT_NE(storedEmpty, written);
    EXPECT_NE(written, storedEmpty);
}
