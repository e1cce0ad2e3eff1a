#include <gtest/gtest.h>
#include <windows.h>

#include "Cp1251IconvTable.h"
#include "common/Cp1251.h"

using namespace common;

TEST(Cp1251, EveryByteMatchesIconvAndTheSystemCodePage) {
    for (int byte = 0; byte < 256; ++byte) {
        const wchar_t ours = Cp1251Char(static_cast<unsigned char>(byte));
        if (kIconvCp1251[byte] != 0 || byte == 0) {
            EXPECT_EQ(static_cast<unsigned>(ours), kIconvCp1251[byte]) << "byte " << byte;
        }
        const char in = static_cast<char>(byte);
        wchar_t system = 0;
        ASSERT_EQ(MultiByteToWideChar(1251, 0, &in, 1, &system, 1), 1);
        EXPECT_EQ(ours, system) << "byte " << byte;
    }
}

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(WideToCp1251(Cp1251ToWide(all)), all);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(WideToCp1251(L"Ab\u0416\u20AC\u4E2D\u00E9"), "Ab\xC6\x88??");
}

TEST(Cp1251, LowerFoldsLatinAndCyrillicCapitals) {
    const std::wstring upper = L"AZ\u0410\u042F\u0401\u0404\u0406\u0407\u0490\u040E";
    const std::wstring lower = L"az\u0430\u044F\u0451\u0454\u0456\u0457\u0491\u045E";
    const std::string bytes = WideToCp1251(upper);
    std::string folded;
    for (char c : bytes)
        folded += static_cast<char>(Cp1251Lower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Cp1251ToWide(folded), lower);
    for (char c : WideToCp1251(lower))
        EXPECT_EQ(Cp1251Lower(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
}
