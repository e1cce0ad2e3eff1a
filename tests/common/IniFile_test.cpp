#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "common/Error.h"
#include "common/IniFile.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

TEST(IniFile, MissingFileGivesDefaultsAndIsNotCreated) {
    TempFolder folder;
    const IniFile ini(folder / L"none.ini");
    EXPECT_EQ(ini.readString(L"S", L"k", L"default"), L"default");
    EXPECT_EQ(ini.readInteger(L"S", L"k", 42), 42);
    EXPECT_TRUE(ini.readBool(L"S", L"k", true));
    EXPECT_FALSE(Exists(folder / L"none.ini"));
}

TEST(IniFile, TextIsWindows1251OnDiskAndCutAt2047Characters) {
    TempFolder folder(L"\u0422\u0435\u043A\u0430");  // a Cyrillic folder name
    const std::wstring path = folder / L"\u0444\u0430\u0439\u043B.ini";
    IniFile(path).writeString(L"\u0420\u0430\u0437\u0434\u0435\u043B", L"\u041A\u043B\u044E\u0447",
                              L"\u0417\u043D\u0430\u0447\u0435\u043D\u0438\u0435 \u0454\u0456\u0457\u0491");
    EXPECT_EQ(ReadBytes(path),
              "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\n\xCA\xEB\xFE\xF7=\xC7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xBA\xB3\xBF\xB4\r\n");
    EXPECT_EQ(IniFile(path).readString(L"\u0440\u0430\u0437\u0434\u0435\u043B", L"\u043A\u043B\u044E\u0447", L""),
              L"\u0417\u043D\u0430\u0447\u0435\u043D\u0438\u0435 \u0454\u0456\u0457\u0491");

    WriteBytes(path, "[S]\r\nlong=" + std::string(3000, 'a') + "b\r\n");
    EXPECT_EQ(IniFile(path).readString(L"S", L"long", L""), std::wstring(2047, L'a'));
}

TEST(IniFile, BooleansAreWholeNumbers) {
    TempFolder folder;
    const std::wstring path = folder / L"b.ini";
    WriteBytes(path, "[S]\na=1\nb=-1\nc=0x1\nd=0\ne=true\nf=yes\ng=\nh=2\n");
    const IniFile ini(path);
    for (const wchar_t* key : {L"a", L"b", L"c", L"h"})
        EXPECT_TRUE(ini.readBool(L"S", key, false)) << key;
    for (const wchar_t* key : {L"d", L"e", L"f", L"g", L"missing"})
        EXPECT_FALSE(ini.readBool(L"S", key, false)) << key;
    EXPECT_TRUE(ini.readBool(L"S", L"e", true));  // not a number: the default
}

TEST(IniFile, WriteKeepsForeignLinesByteForByte) {
    TempFolder folder;
    const std::wstring path = folder / L"keep.ini";
    const std::string before =
        "; comment\n[Other]\rx = 1 \r\n[General]\r\nLanguage=1\r\nPath=C:\\Games\r\n\xC0\xC1=\xC2";
    WriteBytes(path, before);
    IniFile(path).writeInteger(L"General", L"Language", 2);
    EXPECT_EQ(ReadBytes(path),
              "; comment\n[Other]\rx = 1 \r\n[General]\r\nLanguage=2\r\nPath=C:\\Games\r\n\xC0\xC1=\xC2");
}

TEST(IniFile, WriteUsesTheFileAsItIsOnDiskNow) {
    TempFolder folder;
    const std::wstring path = folder / L"fresh.ini";
    IniFile early(path);
    WriteBytes(path, "[User]\r\nNickname=Ann\r\n");  // another program writes meanwhile
    early.writeInteger(L"General", L"Language", 1);
    EXPECT_EQ(ReadBytes(path), "[User]\r\nNickname=Ann\r\n\r\n[General]\r\nLanguage=1\r\n");
}

// The system's reason comes with the message: each asks for another remedy.
TEST(IniFile, AFailedWriteSaysWhyAndLeavesTheFile) {
    TempFolder folder;
    const std::wstring missingFolder = folder / L"no such folder\\x.ini";
    const std::wstring readOnly = folder / L"ro.ini";
    WriteBytes(readOnly, "[S]\r\nk=old\r\n");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring folderInItsPlace = folder / L"folder.ini";
    CreateDirectoryW(folderInItsPlace.c_str(), nullptr);
    const struct {
        std::wstring path;
        DWORD reason;
    } cases[] = {
        {missingFolder, ERROR_PATH_NOT_FOUND},
        {readOnly, ERROR_ACCESS_DENIED},
        {folderInItsPlace, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        try {
            IniFile(c.path).writeString(L"S", L"k", L"new");
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), L"Unable to write to " + c.path + L": " + SystemMessage(c.reason));
        }
    }
    EXPECT_EQ(ReadBytes(readOnly), "[S]\r\nk=old\r\n");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

    std::vector<std::wstring> leftovers;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder / L"*.tmp").c_str(), &data);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "a temporary file was left behind";
    if (find != INVALID_HANDLE_VALUE)
        FindClose(find);
}

// A '?' in place of a letter would silently change a stored path or name.
TEST(IniFile, TextOutsideWindows1251IsRefusedNamingTextAndFile) {
    TempFolder folder;
    const std::wstring path = folder / L"s.ini";
    WriteBytes(path, "[General]\r\nPath=C:\\old\r\n");
    for (const std::wstring text : {L"C:\\Jeu \u00C9t\u00E9", L"\u03A9mega", L"\u65E5", L"\U0001F600"}) {
        try {
            IniFile(path).writeString(L"General", L"Path", text);
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_NE(e.message().find(L"\"" + text + L"\""), std::wstring::npos) << Utf8(e.message());
            EXPECT_NE(e.message().find(path), std::wstring::npos) << Utf8(e.message());
        }
        EXPECT_EQ(ReadBytes(path), "[General]\r\nPath=C:\\old\r\n");
    }
    EXPECT_THROW(IniFile(path).writeString(L"G\u00E9n\u00E9ral", L"Path", L"x"), Error);
    EXPECT_THROW(IniFile(path).writeString(L"General", L"P\u00E4th", L"x"), Error);
    EXPECT_EQ(ReadBytes(path), "[General]\r\nPath=C:\\old\r\n");
}

namespace {
// Text as Notepad saves it as "Unicode" (little endian) or "Unicode big endian".
std::string Utf16(std::wstring_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (wchar_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}
}  // namespace

// Once read as 8-bit text, such a file had no entries and got 8-bit lines
// appended to its UTF-16 ones.
TEST(IniFile, Utf16FilesAreReadAndWrittenBackInTheirOwnEncoding) {
    TempFolder folder;
    const std::wstring path = folder / L"SDKConfig.ini";
    const std::wstring before =
        L"; \u65E5\r\n[General]\r\nLanguage=2\r\n\r\n[User]\r\nNickname=\u0411\u043E\u0431 \u00E9\r\n";
    for (const bool bigEndian : {false, true}) {
        WriteBytes(path, Utf16(before, bigEndian));
        const IniFile ini(path);
        EXPECT_EQ(ini.readInteger(L"general", L"LANGUAGE", 0), 2) << bigEndian;
        EXPECT_EQ(ini.readString(L"User", L"Nickname", L""), L"\u0411\u043E\u0431 \u00E9") << bigEndian;

        // Characters that Windows-1251 lacks are no reason to refuse here.
        IniFile(path).writeString(L"User", L"Nickname", L"\u03A9mega \u00E9t\u00E9");
        IniFile(path).writeInteger(L"G\u00E9n\u00E9ral", L"N", 1);
        EXPECT_EQ(ReadBytes(path),
                  Utf16(L"; \u65E5\r\n[General]\r\nLanguage=2\r\n\r\n[User]\r\nNickname=\u03A9mega \u00E9t\u00E9\r\n"
                        L"\r\n[G\u00E9n\u00E9ral]\r\nN=1\r\n",
                        bigEndian))
            << bigEndian;
    }

    // An odd last byte is no character, but it is the user's: it stays.
    WriteBytes(path, Utf16(L"[S]\r\nk=1\r\n", false) + "x");
    IniFile(path).writeString(L"S", L"k", L"2");
    EXPECT_EQ(ReadBytes(path), Utf16(L"[S]\r\nk=2\r\n", false) + "x");
}

// Notepad's "UTF-8 with BOM", and its default, UTF-8 without one: once read
// as Windows-1251, a Cyrillic nickname showed as mojibake ("Тест" as
// "РўРµСЃС‚") and a write put Windows-1251 bytes among UTF-8 ones. Each is
// written back as it came, with or without its mark.
TEST(IniFile, Utf8FilesAreReadAndWrittenAsUtf8WithOrWithoutTheirMark) {
    for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
        SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
        TempFolder folder;
        const std::wstring path = folder / L"SDKConfig.ini";
        // "[User]\r\nNickname=Богдан ґ\r\n" in UTF-8.
        WriteBytes(path, mark + "[User]\r\nNickname=\xD0\x91\xD0\xBE\xD0\xB3\xD0\xB4\xD0\xB0\xD0\xBD \xD2\x91\r\n");
        EXPECT_EQ(IniFile(path).readString(L"user", L"nickname", L""), L"\u0411\u043E\u0433\u0434\u0430\u043D \u0491");

        IniFile(path).writeString(L"User", L"Nickname", L"\u041E\u043B\u044F \u03A9");
        IniFile(path).writeInteger(L"General", L"Language", 1);
        EXPECT_EQ(ReadBytes(path), mark +
                                       "[User]\r\nNickname=\xD0\x9E\xD0\xBB\xD1\x8F \xCE\xA9\r\n"
                                       "\r\n[General]\r\nLanguage=1\r\n");
        EXPECT_EQ(IniFile(path).readString(L"User", L"Nickname", L""), L"\u041E\u043B\u044F \u03A9");
    }
    // Bytes that are no UTF-8 stay Windows-1251 ("Тест" in it), and so does
    // text of ASCII alone, the form of every new file.
    TempFolder folder;
    const std::wstring path = folder / L"SDKConfig.ini";
    WriteBytes(path, "[User]\r\nNickname=\xD2\xE5\xF1\xF2\r\n");
    EXPECT_EQ(IniFile(path).readString(L"User", L"Nickname", L""), L"\u0422\u0435\u0441\u0442");
    WriteBytes(path, "[User]\r\nNickname=Test\r\n");
    IniFile(path).writeString(L"User", L"Nickname", L"\u0422\u0435\u0441\u0442");
    EXPECT_EQ(ReadBytes(path), "[User]\r\nNickname=\xD2\xE5\xF1\xF2\r\n");
}

// Bytes that would not come back as they were read are not written over: the
// file stays as it is and the message names it. UTF-16 without a mark is
// read as UTF-16, so that its settings count; other bytes as before.
TEST(IniFile, RefusesToWriteIntoAFileThatIsNotEightBitText) {
    struct Case {
        const char* what;
        std::string bytes;
        std::wstring read;  // [S] k as it reads
    };
    const Case cases[] = {
        // UTF-16 without a byte order mark: zero bytes at every other place.
        {"UTF-16 without a mark", std::string("[\0S\0]\0\r\0\n\0k\0=\0\x31\0\r\0\n\0", 20), L"1"},
        {"UTF-16 big-endian without a mark", std::string("\0[\0S\0]\0\r\0\n\0k\0=\0\x32\0\r\0\n", 20), L"2"},
        {"a zero byte", std::string("[S]\r\nk=1\r\n\0", 11), L"1"},
        {"broken UTF-8", "\xEF\xBB\xBF[S]\r\nk=\xD0\r\n", L"\xFFFD"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::wstring path = folder / L"\u0444\u0430\u0439\u043B.ini";
        WriteBytes(path, c.bytes);
        try {
            IniFile(path).writeString(L"S", L"k", L"2");
            ADD_FAILURE() << c.what << ": written";
        } catch (const Error& e) {
            EXPECT_EQ(e.message().rfind(L"Cannot write to \"" + path + L"\": ", 0), 0u) << c.what;
        }
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
        EXPECT_EQ(IniFile(path).readString(L"S", L"k", L"none"), c.read) << c.what;
    }
}

// The text's offsets are 32 bits: a file they cannot hold is refused before
// it is read (a sparse file, so the test takes no disk space).
TEST(IniFile, RefusesAFileLargerThanItsOffsetsCanHold) {
    TempFolder folder;
    const std::wstring path = folder / L"huge.ini";
    {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end{};
        end.QuadPart = 0x100000000ll;
        const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
        CloseHandle(file);
        ASSERT_TRUE(sized);
    }
    const std::wstring refusal =
        L"\"" + path +
        L"\" is too large for a settings file: it is 4294967296 bytes, and the limit is 4294967294 bytes";
    for (const auto& use : std::initializer_list<std::function<void()>>{
             [&] { IniFile(path).readString(L"S", L"k", L""); },
             [&] { IniFile(path).readInteger(L"S", L"k", 0); },
             [&] { IniFile(path).writeString(L"S", L"k", L"1"); },
         }) {
        try {
            use();
            ADD_FAILURE() << "not refused";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeHigh, 1u);
    EXPECT_EQ(data.nFileSizeLow, 0u);
}

TEST(IniFile, SeveralEntriesAreWrittenAllOrNone) {
    TempFolder folder;
    const std::wstring path = folder / L"s.ini";
    WriteBytes(path, "[General]\r\nPath=C:\\old\r\n");
    const IniFile::Entry refused[] = {{L"General", L"Path", L"C:\\new"}, {L"General", L"Name", L"\u03A9"}};
    EXPECT_THROW(IniFile(path).writeStrings(refused), Error);
    EXPECT_EQ(ReadBytes(path), "[General]\r\nPath=C:\\old\r\n");

    const IniFile::Entry both[] = {{L"General", L"Path", L"C:\\new"}, {L"User", L"Name", L"Ann"}};
    IniFile(path).writeStrings(both);
    EXPECT_EQ(ReadBytes(path), "[General]\r\nPath=C:\\new\r\n\r\n[User]\r\nName=Ann\r\n");
}
