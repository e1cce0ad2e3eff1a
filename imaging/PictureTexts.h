#pragma once
// What is wrong with a picture, in the three languages. Plain text only, so
// that the decoders build without Windows for the fuzzers.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "imaging/Picture.h"
#include "common/FillText.h"

namespace imaging {

inline constexpr size_t kPictureFaultCount = static_cast<size_t>(PictureFault::Undecodable) + 1;

struct PictureTexts {
    // By PictureFault; %1, %2 are its details.
    std::array<const wchar_t*, kPictureFaultCount> faults;
    // %1 the file, %2 what is wrong.
    const wchar_t* refused;
};

inline constexpr std::array<PictureTexts, 3> kPictureTexts{{
    {{L"the file does not exist", L"\"%1\" files are not read; Mirelka reads PNG, JPEG, GIF, BMP and TGA pictures",
      L"the file ends before its pixels do", L"its header or pixel data is damaged",
      L"it is a TGA of image type %1; Mirelka reads colour-mapped, true-colour and grey TGA pictures, plain or "
      L"run-length coded",
      L"%1 bits per pixel are not read in this kind of picture", L"it has no pixels (a width or height of 0)",
      L"%1 × %2 pixels is more than Mirelka reads (8192 × 8192)",
      L"the system cannot decode it (code %1): it is damaged or of a kind Windows does not read"},
     L"Cannot read the picture \"%1\": %2"},
    {{L"файлу не існує", L"файли \"%1\" не читаються; Mirelka читає картинки PNG, JPEG, GIF, BMP і TGA",
      L"файл закінчується раніше за його пікселі", L"його заголовок або пікселі пошкоджено",
      L"це TGA з типом зображення %1; Mirelka читає TGA з палітрою, повнокольорові та сірі, звичайні або "
      L"стиснуті RLE",
      L"%1 біт на піксель у такій картинці не читаються", L"вона не має пікселів (ширина або висота 0)",
      L"%1 × %2 пікселів — більше, ніж читає Mirelka (8192 × 8192)",
      L"система не може її розкодувати (код %1): вона пошкоджена або такого виду, що Windows не читає"},
     L"Не вдається прочитати картинку \"%1\": %2"},
    {{L"файл не существует", L"файлы \"%1\" не читаются; Mirelka читает картинки PNG, JPEG, GIF, BMP и TGA",
      L"файл кончается раньше его пикселей", L"его заголовок или пиксели повреждены",
      L"это TGA с типом изображения %1; Mirelka читает TGA с палитрой, полноцветные и серые, обычные или "
      L"сжатые RLE",
      L"%1 бит на пиксель в такой картинке не читаются", L"у неё нет пикселей (ширина или высота 0)",
      L"%1 × %2 пикселей — больше, чем читает Mirelka (8192 × 8192)",
      L"система не может её раскодировать (код %1): она повреждена или такого вида, что Windows не читает"},
     L"Не удаётся прочитать картинку \"%1\": %2"},
}};

// Any index but 0, 1 and 2 reads as English, the designed texts.
inline const PictureTexts& PictureTextsFor(common::LanguageIndex language) {
    return kPictureTexts[common::IsKnownLanguage(language) ? static_cast<size_t>(language) : 0];
}

inline std::wstring PictureFaultText(PictureFault fault, std::initializer_list<std::wstring_view> details,
                                     common::LanguageIndex language) {
    return common::FillText(PictureTextsFor(language).faults[static_cast<size_t>(fault)], details);
}

}  // namespace imaging
