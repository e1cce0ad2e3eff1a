#pragma once
// What stops a WAD build, and what the command line says, in the three
// languages.
#include <array>
#include <string>

#include "common/FillText.h"
#include "common/LanguageIndex.h"
#include "common/Plural.h"
#include "formats/wad/WadFile.h"

namespace wadscript {

struct WadTexts {
    // %1 the picture file, %2 the texture name.
    const wchar_t* nameEmpty;
    const wchar_t* nameTooLong;  // %3 the counted characters
    const wchar_t* nameHasBlank;
    const wchar_t* nameHasOther;  // %3 the characters, each in double quotes
    // %1 and %2 the two pictures, %3 and %4 their texture names.
    const wchar_t* nameClash;
    // %1 the picture file, %2 and %3 its width and height, %4 the longest side.
    const wchar_t* notMultipleOf16;
    const wchar_t* tooLarge;
    // By wad::WadFault; %1 the WAD (or the picture whose lump could not be
    // made), %2 the lump's number, %3 and %4 the fault's values. The faults
    // of one lump's own bytes name no file: they follow the lump's name.
    std::array<const wchar_t*, wad::kWadFaultCount> wadFaults;
    // The command line.
    const wchar_t* usage;
    const wchar_t* noFolder;    // %1 the folder
    const wchar_t* notAFolder;  // %1 the file given as the folder
    const wchar_t* noPictures;  // %1 the folder
    const wchar_t* built;       // %1 the WAD, %2 the counted textures, %3 converted, %4 reused
    common::Plural textures;
    common::Plural characters;
    const wchar_t* nothingWritten;
};

inline constexpr std::array<WadTexts, 3> kWadTexts{{
    {L"\"%1\": the texture name is empty",
     L"\"%1\": the texture name \"%2\" has %3; the game takes at most 15",
     L"\"%1\": the texture name \"%2\" holds a blank, which splits it in two in the map file",
     L"\"%1\": the texture name \"%2\" holds %3; the game takes only the letters A-Z, the digits 0-9 and the usual "
     L"punctuation",
     L"\"%1\" and \"%2\": the texture names \"%3\" and \"%4\" differ only in letter case, which the game ignores",
     L"\"%1\": %2 × %3: a map texture needs a width and a height that are multiples of 16",
     L"\"%1\": %2 × %3: the game draws no texture with a side longer than %4",
     {L"\"%1\" would be larger than 4 GB, more than a WAD's offsets can hold",
      L"\"%1\": a texture name is longer than the 15 characters a WAD holds",
      L"\"%1\": a texture's size does not match its pixels",
      L"\"%1\" is no WAD: it begins with neither \"WAD3\" nor \"WAD2\"",
      L"\"%1\" is damaged: its directory lies beyond the end of the file",
      L"\"%1\" is damaged: lump %2 lies beyond the end of the file", L"\"%1\": lump %2 is compressed",
      L"\"%1\" is damaged: the name of lump %2 has no end", L"\"%1\" is damaged: lumps %2 and %3 overlap",
      L"\"%1\" is damaged: lump %2 overlaps the header or the directory",
      L"the lump ends before its header does (size: %3)", L"it has no pixels (%3 × %4)",
      L"its level %3 lies outside the lump", L"its pixels lie outside the lump", L"its palette lies outside the lump",
      L"its palette's colour count is %3, not 256"},
     L"Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\"",
     L"The folder \"%1\" does not exist",
     L"\"%1\" is a file, not a folder",
     L"The folder \"%1\" holds no pictures (PNG, JPEG, GIF, BMP, TGA)",
     L"Wrote \"%1\": %2, %3 converted, %4 unchanged",
     {L"%1 texture", L"%1 textures", L"%1 textures"},
     {L"%1 character", L"%1 characters", L"%1 characters"},
     L"Nothing was written."},
    {L"\"%1\": назва текстури порожня",
     L"\"%1\": назва текстури \"%2\" має %3; гра приймає щонайбільше 15",
     L"\"%1\": назва текстури \"%2\" містить пробіл, що розбиває її надвоє у файлі карти",
     L"\"%1\": назва текстури \"%2\" містить %3; гра приймає лише літери A-Z, цифри 0-9 і звичайні розділові "
     L"знаки",
     L"\"%1\" і \"%2\": назви текстур \"%3\" і \"%4\" відрізняються лише регістром літер, якого гра не розрізняє",
     L"\"%1\": %2 × %3: текстурі карти потрібні ширина й висота, кратні 16",
     L"\"%1\": %2 × %3: гра не малює текстур зі стороною, довшою за %4",
     {L"\"%1\" був би більшим за 4 ГБ, а зміщення у WAD стільки не вміщують",
      L"\"%1\": назва текстури довша за 15 символів, які вміщує WAD",
      L"\"%1\": розмір текстури не відповідає її пікселям",
      L"\"%1\" — не файл WAD: він починається не з \"WAD3\" і не з \"WAD2\"",
      L"\"%1\" пошкоджено: його каталог лежить за кінцем файлу", L"\"%1\" пошкоджено: блок %2 лежить за кінцем файлу",
      L"\"%1\": блок %2 стиснуто", L"\"%1\" пошкоджено: назва блоку %2 не має кінця",
      L"\"%1\" пошкоджено: блоки %2 і %3 перекриваються", L"\"%1\" пошкоджено: блок %2 перекриває заголовок чи каталог",
      L"блок закінчується раніше за свій заголовок (розмір: %3)", L"у нього немає пікселів (%3 × %4)",
      L"його рівень %3 лежить поза блоком", L"його пікселі лежать поза блоком", L"його палітра лежить поза блоком",
      L"кількість кольорів у його палітрі — %3, а не 256"},
     L"Використання: Pelsant.exe /build \"<папка з картинками>\" \"<файл.wad>\"",
     L"Папки \"%1\" не існує",
     L"\"%1\" — це файл, а не папка",
     L"У папці \"%1\" немає картинок (PNG, JPEG, GIF, BMP, TGA)",
     L"Записано \"%1\": %2, перетворено %3, без змін %4",
     {L"%1 текстура", L"%1 текстури", L"%1 текстур"},
     {L"%1 символ", L"%1 символи", L"%1 символів"},
     L"Нічого не записано."},
    {L"\"%1\": имя текстуры пустое",
     L"\"%1\": имя текстуры \"%2\" содержит %3; игра принимает не более 15",
     L"\"%1\": имя текстуры \"%2\" содержит пробел, который разбивает его на два в файле карты",
     L"\"%1\": имя текстуры \"%2\" содержит %3; игра принимает только буквы A-Z, цифры 0-9 и обычные знаки "
     L"препинания",
     L"\"%1\" и \"%2\": имена текстур \"%3\" и \"%4\" отличаются только регистром букв, который игра не различает",
     L"\"%1\": %2 × %3: текстуре карты нужны ширина и высота, кратные 16",
     L"\"%1\": %2 × %3: игра не рисует текстур со стороной длиннее %4",
     {L"\"%1\" был бы больше 4 ГБ, а смещения в WAD столько не вмещают",
      L"\"%1\": имя текстуры длиннее 15 символов, которые вмещает WAD",
      L"\"%1\": размер текстуры не соответствует её пикселям",
      L"\"%1\" — не файл WAD: он начинается не с \"WAD3\" и не с \"WAD2\"",
      L"\"%1\" повреждён: его каталог лежит за концом файла", L"\"%1\" повреждён: блок %2 лежит за концом файла",
      L"\"%1\": блок %2 сжат", L"\"%1\" повреждён: имя блока %2 не имеет конца",
      L"\"%1\" повреждён: блоки %2 и %3 перекрываются", L"\"%1\" повреждён: блок %2 перекрывает заголовок или каталог",
      L"блок кончается раньше своего заголовка (размер: %3)", L"у него нет пикселей (%3 × %4)",
      L"его уровень %3 лежит вне блока", L"его пиксели лежат вне блока", L"его палитра лежит вне блока",
      L"количество цветов в его палитре — %3, а не 256"},
     L"Использование: Pelsant.exe /build \"<папка с картинками>\" \"<файл.wad>\"",
     L"Папка \"%1\" не существует",
     L"\"%1\" — это файл, а не папка",
     L"В папке \"%1\" нет картинок (PNG, JPEG, GIF, BMP, TGA)",
     L"Записан \"%1\": %2, преобразовано %3, без изменений %4",
     {L"%1 текстура", L"%1 текстуры", L"%1 текстур"},
     {L"%1 символ", L"%1 символа", L"%1 символов"},
     L"Ничего не записано."},
}};

// Any index but 0, 1 and 2 reads as English, the designed texts.
inline const WadTexts& WadTextsFor(common::LanguageIndex language) { return common::RowFor(kWadTexts, language); }

// What the WAD code refused, about file: the WAD, or the picture whose lump
// it could not make; empty for the faults of one lump's own bytes.
inline std::wstring WadFaultText(const wad::WadError& error, const std::wstring& file, common::LanguageIndex language) {
    return common::FillText(
        WadTextsFor(language).wadFaults[static_cast<size_t>(error.fault())],
        {file, std::to_wstring(error.number()), std::to_wstring(error.value()), std::to_wstring(error.second())});
}

}  // namespace wadscript
