/*
 * Holds the wording of each picture fault, one table row per language, and fills in its details.
 * PictureFaultText picks the row by language and the text by the fault's number, so the order of
 * the texts must follow the enum. Its result is only the reason; Picture.cpp sets it into
 * `refused` as %2, beside the file's path.
 */
#pragma once
// What is wrong with a picture, in the three languages. Plain text only, so
// that the decoders build without Windows for the fuzzers.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "imaging/Picture.h"
#include "common/FillText.h"
#include "common/Plural.h"
#include "common/LanguageIndex.h"

namespace imaging {

// Counts up to the last enumerator, so a fault added after Undecodable must be named here instead.
inline constexpr size_t kPictureFaultCount = static_cast<size_t>(PictureFault::Undecodable) + 1;

struct PictureTexts {
    // By PictureFault; %1, %2 are its details.
    std::array<const wchar_t*, kPictureFaultCount> faults;
    // %1 the file, %2 what is wrong.
    const wchar_t* refused;
    // Depth's %1 takes the number together with its noun, such as \"24 bits\", because the noun
    // changes with the number: 1 біт, 2 біти, 5 бітів. The caller words it before calling
    // PictureFaultText.
    common::Plural bits;  // the detail of Depth
};

// A new fault needs a text at the same place in all three rows: a row that is too short still
// compiles and leaves a null pointer at its end. The 8192 × 8192 in the texts is typed by hand and
// has to follow kMaxPicturePixels.
inline constexpr common::LanguageTable<PictureTexts> kPictureTexts{{
    {{L"the file does not exist", L"the file is empty (0 bytes)",
      L"\"%1\" files are not read; Mirelka reads PNG, JPEG, GIF, BMP and TGA pictures",
      L"the file ends before its pixels do", L"its header or pixel data is damaged",
      L"it is a TGA of image type %1; Mirelka reads colour-mapped, true-colour and grey TGA pictures, plain or "
      L"run-length coded",
      L"a depth of %1 per pixel is not read in this kind of picture", L"it has no pixels (a width or height of 0)",
      L"%1 × %2 is more than Mirelka reads (8192 × 8192 pixels)",
      L"the system cannot decode it (code %1): it is damaged or of a kind Windows does not read"},
     L"Cannot read the picture \"%1\": %2",
     {L"%1 bit", L"%1 bits", L"%1 bits"}},
    {{L"файлу не існує", L"файл порожній (0 байтів)",
      L"файли \"%1\" не читаються; Mirelka читає картинки PNG, JPEG, GIF, BMP і TGA",
      L"файл закінчується раніше за його пікселі", L"його заголовок або пікселі пошкоджено",
      L"це TGA з типом зображення %1; Mirelka читає TGA з палітрою, повнокольорові та сірі, звичайні або "
      L"стиснуті RLE",
      L"глибина %1 на піксель у такій картинці не читається", L"вона не має пікселів (ширина або висота 0)",
      L"%1 × %2 — більше, ніж читає Mirelka (8192 × 8192 пікселі)",
      L"система не може її розкодувати (код %1): вона пошкоджена або такого виду, що Windows не читає"},
     L"Не вдається прочитати картинку \"%1\": %2",
     {L"%1 біт", L"%1 біти", L"%1 бітів"}},
    {{L"файл не существует", L"файл пуст (0 байт)",
      L"файлы \"%1\" не читаются; Mirelka читает картинки PNG, JPEG, GIF, BMP и TGA",
      L"файл заканчивается раньше его пикселей", L"его заголовок или пиксели повреждены",
      L"это TGA с типом изображения %1; Mirelka читает TGA с палитрой, полноцветные и серые, обычные или "
      L"сжатые RLE",
      L"глубина %1 на пиксель в такой картинке не читается", L"у неё нет пикселей (ширина или высота 0)",
      L"%1 × %2 — больше, чем читает Mirelka (8192 × 8192 пикселя)",
      L"система не может её раскодировать (код %1): она повреждена или такого вида, что Windows не читает"},
     L"Не удаётся прочитать картинку \"%1\": %2",
     {L"%1 бит", L"%1 бита", L"%1 бит"}},
}};

// Any index but 0, 1 and 2 reads as English, the designed texts.
inline const PictureTexts& PictureTextsFor(common::LanguageIndex language) {
    return common::RowFor(kPictureTexts, language);
}

// The details replace %1 and %2 in order: Depth with {\"24 bits\"} reads \"a depth of 24 bits per
// pixel is not read in this kind of picture\".
inline std::wstring PictureFaultText(PictureFault fault, std::initializer_list<std::wstring_view> details,
                                     common::LanguageIndex language) {
    return common::FillText(PictureTextsFor(language).faults[static_cast<size_t>(fault)], details);
}

}  // namespace imaging
