#pragma once
// What opening WADs and maps, taking textures out and stripping maps says,
// in the three languages: the window's words and the command line's lines.
#include <array>
#include <string>

#include "common/FillText.h"
#include "common/LanguageIndex.h"
#include "common/Plural.h"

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
    const wchar_t* noneEmbedded;    // %1 the map
    const wchar_t* notAMap;         // %1 the file
    const wchar_t* wadTargetOfWad;  // %1 the target named .wad, %2 the WAD taken out
    const wchar_t* noFolder;        // %1 the folder, %2 the system's text
    common::Plural wrotePictures;   // %1 how many, %2 the folder
    common::Plural wroteWad;        // %1 the WAD, %2 how many, %3 the map
    // %1 the new map, %2 the textures taken out, %3 the bytes saved (or added).
    const wchar_t* wroteMap;
    common::Plural texturesTakenOut;
    common::Plural bytesSmaller;
    common::Plural bytesLarger;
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
    const wchar_t* summary;  // %1 the file, %2 its lumps, %3 its bytes
    common::Plural lumps;
    common::Plural bytes;
    const wchar_t* mapSummary;  // %1 the map, %2 its textures, %3 of them embedded
    common::Plural textures;
    common::Plural embeddedOfThem;
    common::Plural updateQuestion;  // %1 the WAD, %2 entries in the list
    common::Plural updated;         // %1 the WAD, %2 entries
    const wchar_t* listEmpty;
};

inline constexpr common::LanguageTable<ExtractTexts> kExtractTexts{{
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
     L"\"%1\" is for a map's textures: the pictures of the WAD \"%2\" are taken out into a folder",
     L"The folder \"%1\" cannot be made: %2",
     {L"Wrote %1 picture to \"%2\"", L"Wrote %1 pictures to \"%2\"", L"Wrote %1 pictures to \"%2\""},
     {L"Wrote \"%1\": %2 texture of \"%3\"", L"Wrote \"%1\": %2 textures of \"%3\"",
      L"Wrote \"%1\": %2 textures of \"%3\""},
     L"Wrote \"%1\": %2, %3",
     {L"%1 texture taken out", L"%1 textures taken out", L"%1 textures taken out"},
     {L"%1 byte smaller", L"%1 bytes smaller", L"%1 bytes smaller"},
     {L"%1 byte larger", L"%1 bytes larger", L"%1 bytes larger"},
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
     L"%1: %2, %3",
     {L"%1 lump", L"%1 lumps", L"%1 lumps"},
     {L"%1 byte", L"%1 bytes", L"%1 bytes"},
     L"%1: %2, %3",
     {L"%1 texture", L"%1 textures", L"%1 textures"},
     {L"%1 of them embedded", L"%1 of them embedded", L"%1 of them embedded"},
     {L"Replace or add the %2 texture of Pelsant's list in \"%1\"? Its other lumps stay as they are.",
      L"Replace or add the %2 textures of Pelsant's list in \"%1\"? Its other lumps stay as they are.",
      L"Replace or add the %2 textures of Pelsant's list in \"%1\"? Its other lumps stay as they are."},
     {L"\"%1\" is updated with %2 texture.", L"\"%1\" is updated with %2 textures.",
      L"\"%1\" is updated with %2 textures."},
     L"Pelsant's list is empty: add the pictures to put in the WAD"},
    {L"Використання: Pelsant.exe /extract \"<файл.wad чи файл.bsp>\" \"<папка для картинок>\"\n"
     L"       Pelsant.exe /extract \"<файл.bsp>\" \"<файл.wad>\"\n"
     L"       Pelsant.exe /strip \"<файл.bsp>\" \"<новий файл.bsp>\"",
     L"Файлу \"%1\" не існує",
     L"\"%1\" не вдається прочитати: %2",
     L"\"%1\", текстура \"%2\": %3",
     L"\"%1\": блок \"%2\" типу 0x%3 не містить картинки; його пропущено",
     L"\"%1\": текстури \"%2\" і \"%3\" було б записано в один файл \"%4\"",
     L"Карта \"%1\" не містить вбудованих текстур: усі вони беруться з WAD",
     L"\"%1\" — не карта (не файл BSP)",
     L"\"%1\" — для текстур карти: малюнки WAD \"%2\" витягуються в папку",
     L"Не вдається створити папку \"%1\": %2",
     {L"Записано %1 картинку в папку \"%2\"", L"Записано %1 картинки в папку \"%2\"",
      L"Записано %1 картинок у папку \"%2\""},
     {L"У \"%1\" записано %2 текстуру з \"%3\"", L"У \"%1\" записано %2 текстури з \"%3\"",
      L"У \"%1\" записано %2 текстур з \"%3\""},
     L"Записано \"%1\": %2, %3",
     {L"вилучено %1 текстуру", L"вилучено %1 текстури", L"вилучено %1 текстур"},
     {L"на %1 байт менше", L"на %1 байти менше", L"на %1 байтів менше"},
     {L"на %1 байт більше", L"на %1 байти більше", L"на %1 байтів більше"},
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
     L"Витягти вибрані...",
     L"Витягти всі...",
     L"Також рівні 1-3",
     L"Записати список у цей WAD",
     L"Вбудовані у WAD...",
     L"Записати без текстур...",
     L"Папка для картинок",
     L"WAD текстур карти",
     L"Файли WAD (*.wad)|*.wad",
     L"Карта без текстур",
     L"Карти (*.bsp)|*.bsp",
     L"Виберіть текстури, які треба витягти.",
     L"%1: %2, %3",
     {L"%1 блок", L"%1 блоки", L"%1 блоків"},
     {L"%1 байт", L"%1 байти", L"%1 байтів"},
     L"%1: %2, %3",
     {L"%1 текстура", L"%1 текстури", L"%1 текстур"},
     {L"з них %1 вбудована", L"з них %1 вбудовані", L"з них %1 вбудованих"},
     {L"Замінити чи додати у \"%1\" %2 текстуру зі списку Pelsant? Інші блоки залишаться як є.",
      L"Замінити чи додати у \"%1\" %2 текстури зі списку Pelsant? Інші блоки залишаться як є.",
      L"Замінити чи додати у \"%1\" %2 текстур зі списку Pelsant? Інші блоки залишаться як є."},
     {L"У \"%1\" записано %2 текстуру.", L"У \"%1\" записано %2 текстури.", L"У \"%1\" записано %2 текстур."},
     L"Список Pelsant порожній: додайте картинки, які треба записати у WAD"},
    {L"Использование: Pelsant.exe /extract \"<файл.wad или файл.bsp>\" \"<папка картинок>\"\n"
     L"       Pelsant.exe /extract \"<файл.bsp>\" \"<файл.wad>\"\n"
     L"       Pelsant.exe /strip \"<файл.bsp>\" \"<новый файл.bsp>\"",
     L"Файл \"%1\" не существует",
     L"\"%1\" не удаётся прочитать: %2",
     L"\"%1\", текстура \"%2\": %3",
     L"\"%1\": блок \"%2\" типа 0x%3 не содержит картинки; он пропущен",
     L"\"%1\": текстуры \"%2\" и \"%3\" были бы записаны в один файл \"%4\"",
     L"Карта \"%1\" не содержит встроенных текстур: все они берутся из WAD",
     L"\"%1\" — не карта (не файл BSP)",
     L"\"%1\" — для текстур карты: рисунки WAD \"%2\" извлекаются в папку",
     L"Не удаётся создать папку \"%1\": %2",
     {L"Записана %1 картинка в папку \"%2\"", L"Записаны %1 картинки в папку \"%2\"",
      L"Записано %1 картинок в папку \"%2\""},
     {L"В \"%1\" записана %2 текстура из \"%3\"", L"В \"%1\" записаны %2 текстуры из \"%3\"",
      L"В \"%1\" записано %2 текстур из \"%3\""},
     L"Записан \"%1\": %2, %3",
     {L"убрана %1 текстура", L"убраны %1 текстуры", L"убрано %1 текстур"},
     {L"на %1 байт меньше", L"на %1 байта меньше", L"на %1 байт меньше"},
     {L"на %1 байт больше", L"на %1 байта больше", L"на %1 байт больше"},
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
     L"Записать список в этот WAD",
     L"Встроенные в WAD...",
     L"Записать без текстур...",
     L"Папка для картинок",
     L"WAD текстур карты",
     L"Файлы WAD (*.wad)|*.wad",
     L"Карта без текстур",
     L"Карты (*.bsp)|*.bsp",
     L"Выберите текстуры, которые нужно извлечь.",
     L"%1: %2, %3",
     {L"%1 блок", L"%1 блока", L"%1 блоков"},
     {L"%1 байт", L"%1 байта", L"%1 байт"},
     L"%1: %2, %3",
     {L"%1 текстура", L"%1 текстуры", L"%1 текстур"},
     {L"из них %1 встроенная", L"из них %1 встроенные", L"из них %1 встроенных"},
     {L"Заменить или добавить в \"%1\" %2 текстуру из списка Pelsant? Остальные блоки останутся как есть.",
      L"Заменить или добавить в \"%1\" %2 текстуры из списка Pelsant? Остальные блоки останутся как есть.",
      L"Заменить или добавить в \"%1\" %2 текстур из списка Pelsant? Остальные блоки останутся как есть."},
     {L"В \"%1\" записана %2 текстура.", L"В \"%1\" записаны %2 текстуры.", L"В \"%1\" записано %2 текстур."},
     L"Список Pelsant пуст: добавьте картинки, которые нужно записать в WAD"},
}};

inline const ExtractTexts& ExtractTextsFor(common::LanguageIndex language) {
    return kExtractTexts[common::IsKnownLanguage(language) ? static_cast<size_t>(language) : 0];
}

// The sentences with counts, each in the form its count takes.
inline std::wstring WrotePicturesText(size_t count, const std::wstring& folder, common::LanguageIndex language) {
    return common::FillText(common::PluralText(ExtractTextsFor(language).wrotePictures, count, language),
                            {std::to_wstring(count), folder});
}
inline std::wstring WroteWadText(const std::wstring& wad, size_t count, const std::wstring& map,
                                 common::LanguageIndex language) {
    return common::FillText(common::PluralText(ExtractTextsFor(language).wroteWad, count, language),
                            {wad, std::to_wstring(count), map});
}
// saved: the old size less the new; padding the last lump anew may add a
// few bytes to a map that carried nothing to take out.
inline std::wstring WroteMapText(const std::wstring& map, size_t takenOut, long long saved,
                                 common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    const auto bytes = static_cast<std::uint64_t>(saved < 0 ? -saved : saved);
    return common::FillText(texts.wroteMap,
                            {map, common::CountText(texts.texturesTakenOut, takenOut, language),
                             common::CountText(saved < 0 ? texts.bytesLarger : texts.bytesSmaller, bytes, language)});
}
inline std::wstring SummaryText(const std::wstring& file, size_t lumps, size_t bytes, common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    return common::FillText(texts.summary, {file, common::CountText(texts.lumps, lumps, language),
                                            common::CountText(texts.bytes, bytes, language)});
}
inline std::wstring MapSummaryText(const std::wstring& map, size_t textures, size_t embedded,
                                   common::LanguageIndex language) {
    const ExtractTexts& texts = ExtractTextsFor(language);
    return common::FillText(texts.mapSummary, {map, common::CountText(texts.textures, textures, language),
                                               common::CountText(texts.embeddedOfThem, embedded, language)});
}
inline std::wstring UpdateQuestionText(const std::wstring& wad, size_t entries, common::LanguageIndex language) {
    return common::FillText(common::PluralText(ExtractTextsFor(language).updateQuestion, entries, language),
                            {wad, std::to_wstring(entries)});
}
inline std::wstring UpdatedText(const std::wstring& wad, size_t entries, common::LanguageIndex language) {
    return common::FillText(common::PluralText(ExtractTextsFor(language).updated, entries, language),
                            {wad, std::to_wstring(entries)});
}

}  // namespace wadscript
