#pragma once
// Pelsant's texts in the three languages.
#include <array>

#include "common/LanguageIndex.h"

namespace wadscript {

struct LanguageTexts {
    const wchar_t* openTitle;
    const wchar_t* openFilter;
    const wchar_t* nameCaption;
    const wchar_t* namePrompt;
    const wchar_t* add;
    const wchar_t* rename;
    const wchar_t* remove;
    const wchar_t* launch;
    const wchar_t* saveTitle;
    const wchar_t* saveFilter;
};

inline constexpr std::array<LanguageTexts, 3> kTexts{{
    {L"Open bitmap file", L"Bitmap Images (*.bmp)|*.bmp", L"Name of Lumpy", L"Enter the name of Lumpy", L"Add",
     L"Rename", L"Delete", L"Launch", L"Save Lumpy WAD file", L"Lumpy WAD Images (*.wad)|*.wad"},
    {L"Відкрити bitmap файл", L"Картинки Bitmap (*.bmp)|*.bmp", L"Назва текстурки", L"Введіть назву текстурки",
     L"Додати", L"Перейменувати", L"Видалити", L"Запуск", L"Зберегти Lumpy WAD файл",
     L"Lumpy WAD картинки (*.wad)|*.wad"},
    {L"Открыть bitmap файл", L"Картинки Bitmap (*.bmp)|*.bmp", L"Имя текстурки", L"Введите имя текстурки",
     L"Добавить", L"Переименовать", L"Удалить", L"Запуск", L"Сохранить Lumpy WAD файл",
     L"Lumpy WAD картинки (*.wad)|*.wad"},
}};

}  // namespace wadscript
