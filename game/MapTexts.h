#pragma once
// What is wrong with a map, in the three languages: the BSP reader gives the
// fault and its values, these name the file and say it.
#include <array>
#include <string>

#include "common/LanguageIndex.h"
#include "common/Plural.h"
#include "formats/bsp/BspFile.h"

namespace game {

struct MapTexts {
    // By bsp::BspFault; %1 the map, %2 the lump's or texture's number, %3 the
    // texture's name or the version named, %4 and %5 the fault's values,
    // %6 and %7 the same counted in bytes, %8 the first counted in textures.
    std::array<const wchar_t*, bsp::kBspFaultCount> faults;
    common::Plural bytes;
    common::Plural textures;
};

inline constexpr std::array<MapTexts, 3> kMapTexts{{
    {{L"\"%1\" is too short to be a map (%6)",
      L"\"%1\" is a map of BSP version %3; only Half-Life maps, BSP version 30, are read",
      L"\"%1\" is no map: it does not begin with a BSP version",
      L"\"%1\" is damaged: lump %2 lies beyond the end of the file",
      L"\"%1\" is damaged: lump %2 lies inside the header", L"\"%1\" is damaged: lumps %2 and %4 overlap",
      L"\"%1\" is damaged: the texture lump of %6 is too short for its count of textures",
      L"\"%1\" is damaged: the texture lump gives %8, more than its %7 can hold",
      L"\"%1\" is damaged: texture %2 lies beyond the end of the texture lump",
      L"\"%1\" is damaged: the name of texture %2 has no end",
      L"\"%1\" is damaged: texture %2 (\"%3\"): its level %4 lies outside the texture lump",
      L"\"%1\" is damaged: texture %2 (\"%3\"): its palette lies outside the texture lump",
      L"\"%1\" holds %6 outside its lumps, from byte %5 on; a map written anew would lose them",
      L"\"%1\" written anew would be larger than 4 GB, more than a map's offsets can hold",
      L"\"%1\" is damaged: the text of entity %2 has no end",
      L"\"%1\" is damaged: entity %2: a word stands where a brace belongs (byte %4)",
      L"\"%1\" is damaged: it holds more than %4 entities, more than any game spawns"},
     {L"%1 byte", L"%1 bytes", L"%1 bytes"},
     {L"%1 texture", L"%1 textures", L"%1 textures"}},
    {{L"\"%1\" закороткий для карти (%6)",
      L"\"%1\" — карта BSP версії %3; читаються лише карти Half-Life, BSP версії 30",
      L"\"%1\" — не карта: файл не починається з версії BSP", L"\"%1\" пошкоджено: блок %2 лежить за кінцем файлу",
      L"\"%1\" пошкоджено: блок %2 лежить усередині заголовка", L"\"%1\" пошкоджено: блоки %2 і %4 перекриваються",
      L"\"%1\" пошкоджено: блок текстур завдовжки %6 закороткий для своєї кількості текстур",
      L"\"%1\" пошкоджено: кількість текстур у блоці текстур — %4, більше, ніж уміщує блок завдовжки %7",
      L"\"%1\" пошкоджено: текстура %2 лежить за кінцем блоку текстур",
      L"\"%1\" пошкоджено: назва текстури %2 не має кінця",
      L"\"%1\" пошкоджено: текстура %2 (\"%3\"): її рівень %4 лежить поза блоком текстур",
      L"\"%1\" пошкоджено: текстура %2 (\"%3\"): її палітра лежить поза блоком текстур",
      L"\"%1\" містить %6 поза своїми блоками, починаючи з байта %5; карта, записана наново, втратила б їх",
      L"\"%1\", записаний наново, був би більшим за 4 ГБ, а зміщення карти стільки не вміщують",
      L"\"%1\" пошкоджено: текст сутності %2 не має кінця",
      L"\"%1\" пошкоджено: сутність %2: слово стоїть там, де має бути дужка (байт %4)",
      L"\"%1\" пошкоджено: у ньому понад %4 сутностей, більше, ніж створює будь-яка гра"},
     {L"%1 байт", L"%1 байти", L"%1 байтів"},
     {L"%1 текстура", L"%1 текстури", L"%1 текстур"}},
    {{L"\"%1\" слишком короткий для карты (%6)",
      L"\"%1\" — карта BSP версии %3; читаются только карты Half-Life, BSP версии 30",
      L"\"%1\" — не карта: файл не начинается с версии BSP", L"\"%1\" повреждён: блок %2 лежит за концом файла",
      L"\"%1\" повреждён: блок %2 лежит внутри заголовка", L"\"%1\" повреждён: блоки %2 и %4 перекрываются",
      L"\"%1\" повреждён: блок текстур длиной %6 слишком короток для своего числа текстур",
      L"\"%1\" повреждён: число текстур в блоке текстур — %4, больше, чем вмещает блок длиной %7",
      L"\"%1\" повреждён: текстура %2 лежит за концом блока текстур",
      L"\"%1\" повреждён: имя текстуры %2 не имеет конца",
      L"\"%1\" повреждён: текстура %2 (\"%3\"): её уровень %4 лежит вне блока текстур",
      L"\"%1\" повреждён: текстура %2 (\"%3\"): её палитра лежит вне блока текстур",
      L"\"%1\" содержит %6 вне своих блоков, начиная с байта %5; карта, записанная заново, потеряла бы их",
      L"\"%1\", записанный заново, был бы больше 4 ГБ, а смещения карты столько не вмещают",
      L"\"%1\" повреждён: текст сущности %2 не имеет конца",
      L"\"%1\" повреждён: сущность %2: слово стоит там, где должна быть скобка (байт %4)",
      L"\"%1\" повреждён: в нём больше %4 сущностей, больше, чем создаёт любая игра"},
     {L"%1 байт", L"%1 байта", L"%1 байт"},
     {L"%1 текстура", L"%1 текстуры", L"%1 текстур"}},
}};

// What the BSP reader refused about the map file.
std::wstring MapFaultText(const bsp::BspError& error, const std::wstring& file, common::LanguageIndex language);

}  // namespace game
