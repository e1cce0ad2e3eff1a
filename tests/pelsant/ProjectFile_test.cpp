/*
 * Stores conversion settings in a project file in a temporary folder and reads them back, under
 * paths full of characters that could be mistaken for the file's own syntax. After each path it
 * also counts a key in the raw bytes, which shows that a repeated store replaces the old values
 * instead of adding to them. The second test takes the conversions between text and values by
 * themselves, without a file.
 */
#include "wadscript/ProjectFile.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using namespace wadscript;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Utf8;

namespace {

// How often text occurs in the UTF-16 file.
size_t Occurrences(const std::string& file, const std::wstring& text) {
    // Takes the text's bytes without the closing zero; on Windows wchar_t has two bytes, so they
    // match the file's UTF-16 as it stands.
    const std::string wanted(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    size_t count = 0;
    for (size_t at = file.find(wanted); at != std::string::npos; at = file.find(wanted, at + 1))
        ++count;
    return count;
}

}  // namespace

// Every path Windows allows keeps its settings, changed as often as the
// user likes: one section each, read back as stored.
TEST(ProjectFile, KeepsTheSettingsOfEveryPathWindowsAllows) {
    // Brackets, semicolon, equals sign and # test the section names, and the last path adds a
    // network share and a character that takes two UTF-16 units.
    const wchar_t* paths[] = {
        L"C:\\Textures [old]\\brick.png",
        L"C:\\Textures\\[a]]b].png",
        L"C:\\100% done; a=b\\#1 {fence}.tga",
        L"\\\\server\\share\\Текстури\\漢字 🧱.bmp",
    };
    TempFolder folder;
    const ProjectFile project(folder / L"Pelsant.lsp");
    size_t stored = 0;
    for (const wchar_t* path : paths) {
        ++stored;
        textures::ConvertSettings settings;
        for (int change = 0; change < 3; ++change) {
            // Gives 0, 0.1 and 0.2. The last two have no exact binary form, so the stored text
            // must carry enough digits to read back as equal settings.
            settings.dither = static_cast<float>(change) / 10.0f;
            settings.alphaThreshold = 10 + change;
            settings.keyColour = imaging::Rgb{1, 2, static_cast<std::uint8_t>(change)};
            // Empty in the first two rounds and 255 in the last, so both a missing and a present
            // value are read back.
            settings.fogIntensity = change == 2 ? std::optional<int>(255) : std::nullopt;
            settings.blueSeeThrough = change != 1;
            project.store(path, settings);
            EXPECT_EQ(project.settingsFor(path), settings) << Utf8(path) << " change " << change;
        }
        // Three stores of one path must leave one Dither key: 1 after the first path, 2 after the
        // second, and so on.
        EXPECT_EQ(Occurrences(ReadBytes(project.path()), L"Dither="), stored) << Utf8(path);
    }
    // A path never stored gets the default settings, even in the same folder as a stored one.
    EXPECT_EQ(project.settingsFor(L"C:\\Textures [old]\\other.png"), textures::ConvertSettings{});
}

TEST(ProjectFile, ValuesAreTakenOnlyWhenWhole) {
    EXPECT_EQ(ColourFromText(L"00ff7F"), (imaging::Rgb{0, 255, 127}));
    // Empty, one digit short, one digit too long, letters that are not hex, and a leading blank:
    // none may give a partial colour.
    for (const wchar_t* text : {L"", L"00ff7", L"00ff7F0", L"00ffxx", L" 0ff7F"})
        EXPECT_EQ(ColourFromText(text), std::nullopt) << Utf8(text);
    EXPECT_EQ(ColourText(imaging::Rgb{0, 255, 127}), L"00FF7F");
    // The limits belong to the range: 255 is taken, while 256 and -1 below are refused.
    EXPECT_EQ(NumberFromText(L"255", 0, 255), 255);
    for (const wchar_t* text : {L"", L"256", L"-1", L"1.5", L"0x10", L"9999999"})
        EXPECT_EQ(NumberFromText(text, 0, 255), std::nullopt) << Utf8(text);
}
