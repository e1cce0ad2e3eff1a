/*
 * Holds the wording of the window and its messages, one row per language, which callers pick by
 * language index and fill through common::FillText.
 */
#include "Texts.h"

namespace resgen {

// Rows must keep the order English, Ukrainian, Russian, and values are matched to LanguageTexts by
// position, so a new field in the middle of the struct shifts all three rows. Plurals take three
// forms; English repeats its second. In the length message %4 is a bare number and %5 carries the
// noun, as in "Only the first 3 of 5 maps fit", which is why the Ukrainian and Russian map forms
// are in the genitive.
const std::array<LanguageTexts, 3> kTexts{{
    {L"Open BSP file",
     L"Add",
     L"Delete",
     L"Clear",
     L"Do it!",
     L"BSP file (*.bsp)|*.bsp",
     L"The command line for \"%1\" would be %2 long, but Windows accepts at most %3 (program path and closing "
     L"zero included). Only the first %4 of %5 fit: remove some and run the rest separately. Nothing was started",
     {L"%1 character", L"%1 characters", L"%1 characters"},
     {L"%1 map", L"%1 maps", L"%1 maps"},
     L"\"%1\" cannot be a map path on the command line: it holds a double quote or a control character"},
    {L"Відкрити файл BSP",
     L"Додати",
     L"Видалити",
     L"Очистити",
     L"Зробити!",
     L"Файл BSP (*.bsp)|*.bsp",
     L"Командний рядок для \"%1\" мав би довжину %2, а Windows приймає щонайбільше %3 (разом зі шляхом "
     L"програми й завершальним нулем). Вміщуються лише перші %4 з %5: вилучіть деякі й запустіть решту "
     L"окремо. Нічого не запущено",
     {L"%1 символ", L"%1 символи", L"%1 символів"},
     {L"%1 карти", L"%1 карт", L"%1 карт"},
     L"\"%1\" не може бути шляхом до карти в командному рядку: у ньому лапки або керівний символ"},
    {L"Открыть файл BSP",
     L"Добавить",
     L"Удалить",
     L"Очистить",
     L"Сделать!",
     L"Файл BSP (*.bsp)|*.bsp",
     L"Командная строка для \"%1\" была бы длиной в %2, а Windows принимает самое большее %3 (вместе с путём "
     L"программы и завершающим нулём). Помещаются только первые %4 из %5: удалите некоторые и запустите "
     L"остальные отдельно. Ничего не запущено",
     {L"%1 символ", L"%1 символа", L"%1 символов"},
     {L"%1 карты", L"%1 карт", L"%1 карт"},
     L"\"%1\" не может быть путём к карте в командной строке: в нём кавычки или управляющий символ"},
}};

}  // namespace resgen
