#pragma once
// What stops a WAD build, and what the command line says, in the three
// languages.
#include <array>

#include "common/LanguageIndex.h"

namespace wadscript {

struct WadTexts {
    // %1 the picture file, %2 the texture name.
    const wchar_t* nameEmpty;
    const wchar_t* nameTooLong;  // %3 the number of characters
    const wchar_t* nameHasBlank;
    const wchar_t* nameHasOther;  // %3 the characters, each in double quotes
    // %1 and %2 the two pictures, %3 and %4 their texture names.
    const wchar_t* nameClash;
    // %1 the picture file, %2 and %3 its width and height, %4 the longest side.
    const wchar_t* notMultipleOf16;
    const wchar_t* tooLarge;
    // The command line.
    const wchar_t* usage;
    const wchar_t* noFolder;    // %1 the folder
    const wchar_t* noPictures;  // %1 the folder
    const wchar_t* built;       // %1 the WAD, %2 textures, %3 converted, %4 reused
    const wchar_t* nothingWritten;
};

inline constexpr std::array<WadTexts, 3> kWadTexts{{
    {L"\"%1\": the texture name is empty",
     L"\"%1\": the texture name \"%2\" has %3 characters; the game takes at most 15",
     L"\"%1\": the texture name \"%2\" holds a blank, which splits it in two in the map file",
     L"\"%1\": the texture name \"%2\" holds %3; the game takes only the letters A-Z, the digits 0-9 and the usual "
     L"punctuation",
     L"\"%1\" and \"%2\": the texture names \"%3\" and \"%4\" differ only in letter case, which the game ignores",
     L"\"%1\": %2 × %3: a map texture needs a width and a height that are multiples of 16",
     L"\"%1\": %2 × %3: the game draws no texture with a side longer than %4",
     L"Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\"", L"The folder \"%1\" does not exist",
     L"The folder \"%1\" holds no pictures (PNG, JPEG, GIF, BMP, TGA)",
     L"Wrote \"%1\": %2 textures, %3 converted, %4 unchanged", L"Nothing was written."},
    {L"\"%1\": назва текстури порожня", L"\"%1\": назва текстури \"%2\" має %3 символів; гра приймає щонайбільше 15",
     L"\"%1\": назва текстури \"%2\" містить пробіл, що розбиває її надвоє у файлі карти",
     L"\"%1\": назва текстури \"%2\" містить %3; гра приймає лише літери A-Z, цифри 0-9 і звичайні розділові "
     L"знаки",
     L"\"%1\" і \"%2\": назви текстур \"%3\" і \"%4\" відрізняються лише регістром літер, якого гра не розрізняє",
     L"\"%1\": %2 × %3: текстурі карти потрібні ширина й висота, кратні 16",
     L"\"%1\": %2 × %3: гра не малює текстур зі стороною, довшою за %4",
     L"Використання: Pelsant.exe /build \"<тека картинок>\" \"<файл.wad>\"", L"Теки \"%1\" не існує",
     L"У теці \"%1\" немає картинок (PNG, JPEG, GIF, BMP, TGA)",
     L"Записано \"%1\": текстур %2, перетворено %3, без змін %4", L"Нічого не записано."},
    {L"\"%1\": имя текстуры пустое", L"\"%1\": имя текстуры \"%2\" содержит %3 символов; игра принимает не более 15",
     L"\"%1\": имя текстуры \"%2\" содержит пробел, который разбивает его на два в файле карты",
     L"\"%1\": имя текстуры \"%2\" содержит %3; игра принимает только буквы A-Z, цифры 0-9 и обычные знаки "
     L"препинания",
     L"\"%1\" и \"%2\": имена текстур \"%3\" и \"%4\" отличаются только регистром букв, который игра не различает",
     L"\"%1\": %2 × %3: текстуре карты нужны ширина и высота, кратные 16",
     L"\"%1\": %2 × %3: игра не рисует текстур со стороной длиннее %4",
     L"Использование: Pelsant.exe /build \"<папка картинок>\" \"<файл.wad>\"", L"Папка \"%1\" не существует",
     L"В папке \"%1\" нет картинок (PNG, JPEG, GIF, BMP, TGA)",
     L"Записан \"%1\": текстур %2, преобразовано %3, без изменений %4", L"Ничего не записано."},
}};

// Any index but 0, 1 and 2 reads as English, the designed texts.
inline const WadTexts& WadTextsFor(common::LanguageIndex language) {
    return kWadTexts[common::IsKnownLanguage(language) ? static_cast<size_t>(language) : 0];
}

}  // namespace wadscript
