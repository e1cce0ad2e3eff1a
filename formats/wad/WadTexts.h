#pragma once
// What is wrong with a WAD's bytes, in the three languages. The reader says
// the fault; whoever opened the file names it.
#include <array>

#include "common/SharedTexts.h"

namespace wad {

struct WadReadTexts {
    const wchar_t* notWad;
    const wchar_t* damaged;          // %1 the fault
    const wchar_t* directoryBeyond;  // %1 the count the header gives
    const wchar_t* lumpBeyond;       // %1 the lump's number, from 1
    const wchar_t* lumpCompressed;   // %1 the lump's number
    const wchar_t* nameNoEnd;        // %1 the lump's number
    const wchar_t* lumpsOverlap;     // %1 and %2 the lumps' numbers
    const wchar_t* lumpOnDirectory;  // %1 the lump's number
    // One lump's own bytes; %1 how many bytes the lump has.
    const wchar_t* lumpShort;
    const wchar_t* noPixels;      // %1 and %2 the width and height
    const wchar_t* levelOutside;  // %1 the level
    const wchar_t* pixelsOutside;
    const wchar_t* paletteOutside;
    const wchar_t* paletteCount;  // %1 the count
};

inline constexpr std::array<WadReadTexts, 3> kWadReadTexts{{
    {L"the file is no WAD: it begins with neither \"WAD3\" nor \"WAD2\"", L"the WAD is damaged: %1",
     L"its directory of %1 lumps lies beyond the end of the file", L"lump %1 lies beyond the end of the file",
     L"lump %1 is compressed", L"the name of lump %1 has no end", L"lumps %1 and %2 overlap",
     L"lump %1 overlaps the header or the directory", L"the lump of %1 bytes ends before its header does",
     L"it has no pixels (%1 × %2)", L"its level %1 lies outside the lump", L"its pixels lie outside the lump",
     L"its palette lies outside the lump", L"its palette has %1 colours, not 256"},
    {L"файл не є WAD: він починається не з \"WAD3\" і не з \"WAD2\"", L"WAD пошкоджено: %1",
     L"його каталог із %1 блоків (lumps) лежить за кінцем файлу", L"блок (lump) %1 лежить за кінцем файлу",
     L"блок (lump) %1 стиснуто", L"назва блоку (lump) %1 не має кінця", L"блоки (lumps) %1 і %2 перекриваються",
     L"блок (lump) %1 перекриває заголовок чи каталог", L"блок (lump) у %1 байт закінчується раніше за свій заголовок",
     L"у нього немає пікселів (%1 × %2)", L"його рівень %1 лежить поза блоком", L"його пікселі лежать поза блоком",
     L"його палітра лежить поза блоком", L"його палітра має %1 кольорів, а не 256"},
    {L"файл не является WAD: он начинается не с \"WAD3\" и не с \"WAD2\"", L"WAD повреждён: %1",
     L"его каталог из %1 блоков (lumps) лежит за концом файла", L"блок (lump) %1 лежит за концом файла",
     L"блок (lump) %1 сжат", L"имя блока (lump) %1 не имеет конца", L"блоки (lumps) %1 и %2 перекрываются",
     L"блок (lump) %1 перекрывает заголовок или каталог", L"блок (lump) в %1 байт кончается раньше своего заголовка",
     L"у него нет пикселей (%1 × %2)", L"его уровень %1 лежит вне блока", L"его пиксели лежат вне блока",
     L"его палитра лежит вне блока", L"его палитра имеет %1 цветов, а не 256"},
}};

inline const WadReadTexts& WadReadMessages() { return common::InMessageLanguage(kWadReadTexts); }

}  // namespace wad
