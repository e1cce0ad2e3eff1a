#pragma once
// What is wrong with a map's bytes, in the three languages. The reader says
// the fault; whoever opened the file names it.
#include <array>

#include "common/SharedTexts.h"

namespace bsp {

struct BspTexts {
    const wchar_t* tooShort;      // %1 the file's size in bytes
    const wchar_t* otherVersion;  // %1 the version, named
    const wchar_t* noMap;
    const wchar_t* damaged;           // %1 the fault
    const wchar_t* lumpOutside;       // %1 the lump's number
    const wchar_t* lumpInHeader;      // %1 the lump's number
    const wchar_t* lumpsOverlap;      // %1 and %2 the lumps' numbers
    const wchar_t* textureLumpShort;  // %1 the lump's size in bytes
    // %1 the count the lump gives, %2 the lump's size in bytes.
    const wchar_t* tooManyTextures;
    const wchar_t* textureOutside;  // %1 the texture's number
    const wchar_t* nameNoEnd;       // %1 the texture's number
    // %1 the texture's number, %2 its name, %3 the level.
    const wchar_t* levelOutside;
    const wchar_t* paletteOutside;  // %1 the texture's number, %2 its name
    // %1 how many bytes, %2 the offset of the first.
    const wchar_t* bytesOutsideLumps;
    const wchar_t* tooLarge;
};

inline constexpr std::array<BspTexts, 3> kBspTexts{{
    {L"the file is too short to be a map (%1 bytes)",
     L"it is a map of BSP version %1; only Half-Life maps, BSP version 30, are read",
     L"the file is no map: it does not begin with a BSP version", L"the map is damaged: %1",
     L"lump %1 lies beyond the end of the file", L"lump %1 lies inside the header", L"lumps %1 and %2 overlap",
     L"the texture lump of %1 bytes is too short for its count of textures",
     L"the texture lump gives %1 textures, more than its %2 bytes can hold",
     L"texture %1 lies beyond the end of the texture lump", L"the name of texture %1 has no end",
     L"texture %1 (\"%2\"): its level %3 lies outside the texture lump",
     L"texture %1 (\"%2\"): its palette lies outside the texture lump",
     L"the map holds %1 bytes outside its lumps, from byte %2 on; a map written anew would lose them",
     L"the map would be larger than 4 GB, more than its offsets can hold"},
    {L"файл закороткий для карти (%1 байт)", L"це карта BSP версії %1; читаються лише карти Half-Life, BSP версії 30",
     L"файл не є картою: він не починається з версії BSP", L"карту пошкоджено: %1",
     L"блок (lump) %1 лежить за кінцем файлу", L"блок (lump) %1 лежить усередині заголовка",
     L"блоки (lumps) %1 і %2 перекриваються", L"блок текстур у %1 байт закороткий для числа текстур",
     L"блок текстур називає %1 текстур, більше, ніж уміщують його %2 байт",
     L"текстура %1 лежить за кінцем блоку текстур", L"назва текстури %1 не має кінця",
     L"текстура %1 (\"%2\"): її рівень %3 лежить поза блоком текстур",
     L"текстура %1 (\"%2\"): її палітра лежить поза блоком текстур",
     L"карта містить %1 байт поза своїми блоками, починаючи з байта %2; у записаній наново карті вони б "
     L"пропали",
     L"карта була б більшою за 4 ГБ, більше, ніж уміщують її зсуви"},
    {L"файл слишком короткий для карты (%1 байт)",
     L"это карта BSP версии %1; читаются только карты Half-Life, BSP версии 30",
     L"файл не является картой: он не начинается с версии BSP", L"карта повреждена: %1",
     L"блок (lump) %1 лежит за концом файла", L"блок (lump) %1 лежит внутри заголовка",
     L"блоки (lumps) %1 и %2 перекрываются", L"блок текстур в %1 байт слишком короток для числа текстур",
     L"блок текстур называет %1 текстур, больше, чем вмещают его %2 байт", L"текстура %1 лежит за концом блока текстур",
     L"имя текстуры %1 не имеет конца", L"текстура %1 (\"%2\"): её уровень %3 лежит вне блока текстур",
     L"текстура %1 (\"%2\"): её палитра лежит вне блока текстур",
     L"карта содержит %1 байт вне своих блоков, начиная с байта %2; в записанной заново карте они бы "
     L"пропали",
     L"карта была бы больше 4 ГБ, больше, чем вмещают её смещения"},
}};

inline const BspTexts& BspMessages() { return common::InMessageLanguage(kBspTexts); }

}  // namespace bsp
