#pragma once
// What opening WADs and maps, taking textures out and stripping maps says,
// in the three languages: the window's words and the command line's lines.
#include <array>

#include "common/LanguageIndex.h"

namespace wadscript {

struct ExtractTexts {
    // The command line.
    const wchar_t* usage;
    const wchar_t* noFile;        // %1 the file
    const wchar_t* cannotRead;    // %1 the file, %2 what is wrong
    const wchar_t* textureFault;  // %1 the file, %2 the texture, %3 what is wrong
    const wchar_t* leftOut;       // %1 the file, %2 the lump, %3 its type byte in hexadecimal
    // %1 the folder, %2 and %3 the two textures, %4 the file name they share.
    const wchar_t* sameFile;
    const wchar_t* noneEmbedded;   // %1 the map
    const wchar_t* notAMap;        // %1 the file
    const wchar_t* noFolder;       // %1 the folder, %2 the system's text
    const wchar_t* wrotePictures;  // %1 how many, %2 the folder
    const wchar_t* wroteWad;       // %1 the WAD, %2 how many, %3 the map
    const wchar_t* wroteMap;       // %1 the new map, %2 how many taken out, %3 bytes saved
    // The window.
    const wchar_t* openFile;   // the button
    const wchar_t* openTitle;  // the open dialog
    const wchar_t* openFilter;
    const wchar_t* kindMiptex;
    const wchar_t* kindQpic;
    const wchar_t* kindFont;
    const wchar_t* kindUnknown;  // %1 the type byte in hexadecimal
    const wchar_t* embedded;     // a map's texture it carries
    const wchar_t* referenced;   // a map's texture from a WAD
    const wchar_t* damaged;      // %1 what is wrong
    const wchar_t* takeSelected;
    const wchar_t* takeAll;
    const wchar_t* mipLevels;
    const wchar_t* updateWad;
    const wchar_t* embeddedToWad;
    const wchar_t* stripMap;
    const wchar_t* folderTitle;
    const wchar_t* wadTitle;
    const wchar_t* wadFilter;
    const wchar_t* mapTitle;
    const wchar_t* mapFilter;
    const wchar_t* selectLumps;
    const wchar_t* summary;         // %1 the file, %2 textures, %3 bytes
    const wchar_t* mapSummary;      // %1 the map, %2 textures, %3 embedded
    const wchar_t* updateQuestion;  // %1 the WAD, %2 entries in the list
    const wchar_t* updated;         // %1 the WAD, %2 entries
    const wchar_t* listEmpty;
};

inline constexpr std::array<ExtractTexts, 3> kExtractTexts{{
    {L"Usage: Pelsant.exe /extract \"<file.wad or file.bsp>\" \"<picture folder>\"\n"
     L"       Pelsant.exe /extract \"<file.bsp>\" \"<file.wad>\"\n"
     L"       Pelsant.exe /strip \"<file.bsp>\" \"<new file.bsp>\"",
     L"The file \"%1\" does not exist",
     L"\"%1\" cannot be read: %2",
     L"\"%1\", texture \"%2\": %3",
     L"\"%1\": the lump \"%2\" is of type 0x%3, which holds no picture; it is left out",
     L"\"%1\": the textures \"%2\" and \"%3\" would both be written to \"%4\"",
     L"The map \"%1\" carries no textures of its own: they all come from WADs",
     L"\"%1\" is no map (BSP file)",
     L"The folder \"%1\" cannot be made: %2",
     L"Wrote %1 pictures to \"%2\"",
     L"Wrote \"%1\": %2 textures of \"%3\"",
     L"Wrote \"%1\": %2 textures taken out, %3 bytes smaller",
     L"Open WAD or map...",
     L"Open a WAD or map",
     L"WADs and maps (*.wad, *.bsp)|*.wad;*.bsp|WAD files (*.wad)|*.wad|Maps (*.bsp)|*.bsp",
     L"miptex",
     L"qpic",
     L"font",
     L"unknown (0x%1)",
     L"embedded",
     L"from a WAD",
     L"damaged: %1",
     L"Take out selected...",
     L"Take out all...",
     L"Mip levels 1-3 too",
     L"Put the list in this WAD",
     L"Embedded into a WAD...",
     L"Write without textures...",
     L"Folder for the pictures",
     L"WAD of the map's textures",
     L"WAD files (*.wad)|*.wad",
     L"Map without its textures",
     L"Maps (*.bsp)|*.bsp",
     L"Select textures to take out.",
     L"%1: %2 lumps, %3 bytes",
     L"%1: %2 textures, %3 of them embedded",
     L"Replace or add the %2 textures of Pelsant's list in \"%1\"? Its other lumps stay as they are.",
     L"\"%1\" is updated with %2 textures.",
     L"Pelsant's list is empty: add the pictures to put in the WAD"},
    {L"Використання: Pelsant.exe /extract \"<файл.wad чи файл.bsp>\" \"<папка картинок>\"\n"
     L"       Pelsant.exe /extract \"<файл.bsp>\" \"<файл.wad>\"\n"
     L"       Pelsant.exe /strip \"<файл.bsp>\" \"<новий файл.bsp>\"",
     L"Файлу \"%1\" не існує",
     L"\"%1\" не вдається прочитати: %2",
     L"\"%1\", текстура \"%2\": %3",
     L"\"%1\": блок (lump) \"%2\" має тип 0x%3, що не містить картинки; його пропущено",
     L"\"%1\": текстури \"%2\" і \"%3\" обидві було б записано в \"%4\"",
     L"Карта \"%1\" не містить власних текстур: усі вони з WAD",
     L"\"%1\" не є картою (файлом BSP)",
     L"Не вдається створити папку \"%1\": %2",
     L"Записано картинок: %1 у \"%2\"",
     L"Записано \"%1\": текстур %2 з \"%3\"",
     L"Записано \"%1\": вилучено текстур %2, на %3 байт менше",
     L"WAD чи карта...",
     L"Відкрити WAD чи карту",
     L"WAD і карти (*.wad, *.bsp)|*.wad;*.bsp|Файли WAD (*.wad)|*.wad|Карти (*.bsp)|*.bsp",
     L"miptex",
     L"qpic",
     L"шрифт",
     L"невідомий (0x%1)",
     L"вбудована",
     L"з WAD",
     L"пошкоджено: %1",
     L"Вийняти вибрані...",
     L"Вийняти всі...",
     L"Також рівні 1-3",
     L"Вкласти список у цей WAD",
     L"Вбудовані у WAD...",
     L"Записати без текстур...",
     L"Папка для картинок",
     L"WAD текстур карти",
     L"Файли WAD (*.wad)|*.wad",
     L"Карта без текстур",
     L"Карти (*.bsp)|*.bsp",
     L"Виберіть текстури, щоб вийняти їх.",
     L"%1: блоків %2, байт %3",
     L"%1: текстур %2, з них вбудованих %3",
     L"Замінити чи додати %2 текстур зі списку Pelsant у \"%1\"? Інші блоки залишаться такими, як є.",
     L"\"%1\" оновлено, текстур: %2.",
     L"Список Pelsant порожній: додайте картинки, які вкласти у WAD"},
    {L"Использование: Pelsant.exe /extract \"<файл.wad или файл.bsp>\" \"<папка картинок>\"\n"
     L"       Pelsant.exe /extract \"<файл.bsp>\" \"<файл.wad>\"\n"
     L"       Pelsant.exe /strip \"<файл.bsp>\" \"<новый файл.bsp>\"",
     L"Файл \"%1\" не существует",
     L"\"%1\" не удаётся прочитать: %2",
     L"\"%1\", текстура \"%2\": %3",
     L"\"%1\": блок (lump) \"%2\" имеет тип 0x%3, не содержащий картинки; он пропущен",
     L"\"%1\": текстуры \"%2\" и \"%3\" обе были бы записаны в \"%4\"",
     L"Карта \"%1\" не содержит своих текстур: все они из WAD",
     L"\"%1\" не является картой (файлом BSP)",
     L"Не удаётся создать папку \"%1\": %2",
     L"Записано картинок: %1 в \"%2\"",
     L"Записан \"%1\": текстур %2 из \"%3\"",
     L"Записан \"%1\": изъято текстур %2, на %3 байт меньше",
     L"WAD или карта...",
     L"Открыть WAD или карту",
     L"WAD и карты (*.wad, *.bsp)|*.wad;*.bsp|Файлы WAD (*.wad)|*.wad|Карты (*.bsp)|*.bsp",
     L"miptex",
     L"qpic",
     L"шрифт",
     L"неизвестный (0x%1)",
     L"встроенная",
     L"из WAD",
     L"повреждён: %1",
     L"Извлечь выбранные...",
     L"Извлечь все...",
     L"Также уровни 1-3",
     L"Вложить список в этот WAD",
     L"Встроенные в WAD...",
     L"Записать без текстур...",
     L"Папка для картинок",
     L"WAD текстур карты",
     L"Файлы WAD (*.wad)|*.wad",
     L"Карта без текстур",
     L"Карты (*.bsp)|*.bsp",
     L"Выберите текстуры, чтобы извлечь их.",
     L"%1: блоков %2, байт %3",
     L"%1: текстур %2, из них встроенных %3",
     L"Заменить или добавить %2 текстур из списка Pelsant в \"%1\"? Остальные блоки останутся как есть.",
     L"\"%1\" обновлён, текстур: %2.",
     L"Список Pelsant пуст: добавьте картинки, которые вложить в WAD"},
}};

inline const ExtractTexts& ExtractTextsFor(common::LanguageIndex language) {
    return kExtractTexts[common::IsKnownLanguage(language) ? static_cast<size_t>(language) : 0];
}

}  // namespace wadscript
