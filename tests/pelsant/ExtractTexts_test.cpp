/*
 * Compares the texts about pictures, maps and WADs with whole expected sentences in Ukrainian,
 * Russian and English. A table holds sentences with %1 in place of the number, one row for each
 * plural form. The first test picks a row by language and form, puts the count into it and
 * compares the result with what the text functions return. The second test uses literal strings,
 * mostly English, and adds the update question and the WAD message, which the table does not have.
 * The tests share only constant data, so their order does not matter.
 */
#include "wadscript/ExtractTexts.h"

#include <gtest/gtest.h>

#include "common/FillText.h"

using namespace wadscript;

namespace {

// The sentences of the WAD and map window with one count, as a reader of
// the language writes them; %1 the count.
struct Sentences {
    const wchar_t* pictures;     // written to the folder "d"
    const wchar_t* strippedMap;  // "m", %1 textures taken out, %1 bytes smaller
    const wchar_t* summary;      // "w": %1 lumps, %1 bytes
    const wchar_t* mapSummary;   // "m": %1 textures, %1 of them embedded
    const wchar_t* updated;      // "w" with %1 textures
};

// By language (Ukrainian, Russian), then by the form of the count: one, few, many.
const Sentences kExpected[2][3] = {
    {{L"Записано %1 картинку в папку \"d\"", L"Записано \"m\": вилучено %1 текстуру, на %1 байт менше",
      L"w: %1 блок, %1 байт", L"m: %1 текстура, з них %1 вбудована", L"У \"w\" записано %1 текстуру."},
     {L"Записано %1 картинки в папку \"d\"", L"Записано \"m\": вилучено %1 текстури, на %1 байти менше",
      L"w: %1 блоки, %1 байти", L"m: %1 текстури, з них %1 вбудовані", L"У \"w\" записано %1 текстури."},
     {L"Записано %1 картинок у папку \"d\"", L"Записано \"m\": вилучено %1 текстур, на %1 байтів менше",
      L"w: %1 блоків, %1 байтів", L"m: %1 текстур, з них %1 вбудованих", L"У \"w\" записано %1 текстур."}},
    {{L"Записана %1 картинка в папку \"d\"", L"Записан \"m\": убрана %1 текстура, на %1 байт меньше",
      L"w: %1 блок, %1 байт", L"m: %1 текстура, из них %1 встроенная", L"В \"w\" записана %1 текстура."},
     {L"Записаны %1 картинки в папку \"d\"", L"Записан \"m\": убраны %1 текстуры, на %1 байта меньше",
      L"w: %1 блока, %1 байта", L"m: %1 текстуры, из них %1 встроенные", L"В \"w\" записаны %1 текстуры."},
     {L"Записано %1 картинок в папку \"d\"", L"Записан \"m\": убрано %1 текстур, на %1 байт меньше",
      L"w: %1 блоков, %1 байт", L"m: %1 текстур, из них %1 встроенных", L"В \"w\" записано %1 текстур."}},
};

}  // namespace

// The form follows the last digits, not the size of the number: 21 takes the form of 1 and 22 that
// of 2, but 11 counts as many although it ends in 1.
TEST(ExtractTexts, CountsTakeTheirFormInUkrainianAndRussian) {
    const struct {
        size_t count;
        size_t form;  // 0 one, 1 few, 2 many
    } counts[] = {{1, 0}, {2, 1}, {5, 2}, {21, 0}, {22, 1}, {25, 2}, {11, 2}};
    // The order must match the first index of kExpected, Ukrainian before Russian, because both
    // are read with the same l.
    const common::LanguageIndex languages[] = {common::kUkrainian, common::kRussian};
    for (size_t l = 0; l < 2; ++l)
        for (const auto& c : counts) {
            // The whole sentence is chosen, since more than the noun can change: the Ukrainian row
            // for many has "у папку" where the other two have "в папку".
            const Sentences& expected = kExpected[l][c.form];
            // One number fills each %1, so the calls below pass the same count for both of their
            // amounts. The English test tells the two apart, with 1 lump and 2 bytes.
            const std::wstring n = std::to_wstring(c.count);
            const common::LanguageIndex language = languages[l];
            // The saving is signed because a map can also grow; the English test passes -2.
            const auto saved = static_cast<long long>(c.count);
            EXPECT_EQ(WrotePicturesText(c.count, L"d", language), common::FillText(expected.pictures, {n})) << c.count;
            EXPECT_EQ(WroteMapText(L"m", c.count, saved, language), common::FillText(expected.strippedMap, {n}))
                << c.count;
            EXPECT_EQ(SummaryText(L"w", c.count, c.count, language), common::FillText(expected.summary, {n}))
                << c.count;
            EXPECT_EQ(MapSummaryText(L"m", c.count, c.count, language), common::FillText(expected.mapSummary, {n}))
                << c.count;
            EXPECT_EQ(UpdatedText(L"w", c.count, language), common::FillText(expected.updated, {n})) << c.count;
        }
}

// English has two forms, so 21 is plural here, unlike in the test above.
TEST(ExtractTexts, EnglishSaysOneOrManyAndEveryPlaceIsFilled) {
    EXPECT_EQ(WrotePicturesText(1, L"d", common::kEnglish), L"Wrote 1 picture to \"d\"");
    EXPECT_EQ(WrotePicturesText(21, L"d", common::kEnglish), L"Wrote 21 pictures to \"d\"");
    EXPECT_EQ(WroteMapText(L"m", 1, 1, common::kEnglish), L"Wrote \"m\": 1 texture taken out, 1 byte smaller");
    // Zero takes the plural. A negative saving turns "smaller" into "larger" and is written
    // without its sign: -2 becomes "2 bytes larger".
    EXPECT_EQ(WroteMapText(L"m", 0, -2, common::kEnglish), L"Wrote \"m\": 0 textures taken out, 2 bytes larger");
    EXPECT_EQ(SummaryText(L"w", 1, 2, common::kEnglish), L"w: 1 lump, 2 bytes");
    EXPECT_EQ(UpdateQuestionText(L"w", 1, common::kEnglish),
              L"Replace or add the 1 texture of Pelsant's list in \"w\"? Its other lumps stay as they are.");
    // 22 takes the few form inside a longer sentence, and here the WAD's name comes before the
    // count, the reverse of the English order.
    EXPECT_EQ(UpdateQuestionText(L"w", 22, common::kUkrainian),
              L"Замінити чи додати у \"w\" 22 текстури зі списку Pelsant? Інші блоки залишаться як є.");
    EXPECT_EQ(WroteWadText(L"w", 21, L"m", common::kRussian), L"В \"w\" записана 21 текстура из \"m\"");
}
