#include "Texts.h"

#include <array>

namespace pathreset {
namespace {

const std::array<ResetTexts, 3> kTexts = {{
    {
        L"Reset SDK path settings?",
        L"Yarlen is in \"%1\", the top of a drive: there is no root folder above it whose path could be "
        L"stored. No file was changed.",
        L"The root folder \"%1\" cannot be stored in \"%3\": the character \"%2\" is not in the Windows-1251 "
        L"code page. No file was changed.",
        L"The paths in \"%1\" were not moved and the file is unchanged, because it could not be read whole: %2",
        L"The paths in \"%1\" were not moved and the file is unchanged: in configuration %2, \"%3\", the field "
        L"\"%4\" would become \"%5\", longer than the 128 characters the field holds.",
        L"[General] Path in \"%1\" still names \"%2\", so that running Yarlen again once this is put right "
        L"moves these paths.",
        L"The paths in \"%1\" were not moved and the file is unchanged: another program kept writing it "
        L"while Yarlen was moving them.",
        {L"name", L"game executable", L"default brush entity", L"default point entity", L"BSP compiler",
         L"RAD compiler", L"VIS compiler", L"game folder", L"map source folder", L"compiled map folder",
         L"CSG compiler", L"mod folder", L"base game folder", L"FGD file %1"},
    },
    {
        L"Повернути первині настройки шляхів?",
        L"Yarlen лежить у \"%1\", корені диска: над ним немає кореневої теки, шлях до якої можна записати. "
        L"Жоден файл не змінено.",
        L"Кореневу теку \"%1\" неможливо записати в \"%3\": символу \"%2\" немає в кодовій сторінці "
        L"Windows-1251. Жоден файл не змінено.",
        L"Шляхи в \"%1\" не перенесено, файл не змінено, бо його не вдалося прочитати повністю: %2",
        L"Шляхи в \"%1\" не перенесено, файл не змінено: у конфігурації %2, \"%3\", поле \"%4\" стало б "
        L"\"%5\", довшим за 128 символів, які вміщує поле.",
        L"[General] Path у \"%1\" досі вказує на \"%2\", щоб повторний запуск Yarlen, коли причину буде "
        L"усунено, переніс ці шляхи.",
        L"Шляхи в \"%1\" не перенесено, файл не змінено: поки Yarlen їх переносив, файл раз у раз "
        L"записувала інша програма.",
        {L"назва", L"виконуваний файл гри", L"типова сутність браша", L"типова точкова сутність", L"компілятор BSP",
         L"компілятор RAD", L"компілятор VIS", L"тека гри", L"тека вихідних файлів карт", L"тека скомпільованих карт",
         L"компілятор CSG", L"тека мода", L"тека базової гри", L"FGD-файл %1"},
    },
    {
        L"Вернуть исходные настройки путей?",
        L"Yarlen находится в \"%1\", корне диска: над ним нет корневой папки, путь к которой можно записать. "
        L"Ни один файл не изменён.",
        L"Корневую папку \"%1\" невозможно записать в \"%3\": символа \"%2\" нет в кодовой странице "
        L"Windows-1251. Ни один файл не изменён.",
        L"Пути в \"%1\" не перенесены, файл не изменён, так как его не удалось прочитать полностью: %2",
        L"Пути в \"%1\" не перенесены, файл не изменён: в конфигурации %2, \"%3\", поле \"%4\" стало бы "
        L"\"%5\", длиннее 128 символов, которые вмещает поле.",
        L"[General] Path в \"%1\" по-прежнему указывает на \"%2\", чтобы повторный запуск Yarlen, когда причина "
        L"будет устранена, перенёс эти пути.",
        L"Пути в \"%1\" не перенесены, файл не изменён: пока Yarlen их переносил, файл то и дело "
        L"записывала другая программа.",
        {L"название", L"исполняемый файл игры", L"сущность браша по умолчанию", L"точечная сущность по умолчанию",
         L"компилятор BSP", L"компилятор RAD", L"компилятор VIS", L"папка игры", L"папка исходников карт",
         L"папка скомпилированных карт", L"компилятор CSG", L"папка мода", L"папка базовой игры", L"FGD-файл %1"},
    },
}};

const ResetTexts kUnknownLanguage = [] {
    ResetTexts texts = kTexts[0];
    texts.question = L"";
    return texts;
}();

}  // namespace

const ResetTexts& TextsFor(common::LanguageIndex language) {
    return common::IsKnownLanguage(language) ? kTexts[static_cast<size_t>(language)] : kUnknownLanguage;
}

}  // namespace pathreset
