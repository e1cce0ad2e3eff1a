#include "Texts.h"

#include <array>
#include "common/LanguageIndex.h"

namespace pathreset {
namespace {

const common::LanguageTable<ResetTexts> kTexts = {{
    {
        L"Set the stored paths to where the SDK is now?",
        L"Yarlen is in \"%1\", the top of a drive: there is no root folder above it whose path could be "
        L"stored. No file was changed.",
        L"The root folder \"%1\" cannot be stored in \"%3\": the character \"%2\" is not in the Windows-1251 "
        L"code page. No file was changed.",
        L"The paths in \"%1\" were not moved and the file is unchanged, because it could not be read whole: %2",
        L"the file ends before the last of the game configurations it counts.",
        {L"it counts %1 game configuration, more than the %2 it can hold.",
         L"it counts %1 game configurations, more than the %2 it can hold.",
         L"it counts %1 game configurations, more than the %2 it can hold."},
        {L"game configuration %2 counts %1 FGD file, more than the %3 it can hold.",
         L"game configuration %2 counts %1 FGD files, more than the %3 it can hold.",
         L"game configuration %2 counts %1 FGD files, more than the %3 it can hold."},
        L"The paths in \"%1\" were not moved and the file is unchanged: in configuration %2, \"%3\", the field "
        L"\"%4\" would become \"%5\", longer than the 128 characters the field holds.",
        L"[General] Path in \"%1\" still names \"%2\", so that running Yarlen again once this is put right "
        L"moves these paths.",
        L"No other file was changed: [General] Path in \"%1\" still names \"%2\", so that running Yarlen again "
        L"once this is put right moves the paths.",
        L"The new paths are already written to %1.",
        L"The paths in \"%1\" were not moved and the file is unchanged: another program kept writing it "
        L"while Yarlen was moving them.",
        {L"Name", L"Game EXE", L"Default brush entity", L"Default point entity", L"BSP tool", L"RAD tool", L"VIS tool",
         L"Game folder", L"Map source folder", L"Compiled map folder", L"CSG tool", L"Mod folder", L"Base game folder",
         L"FGD file %1"},
    },
    {
        L"Записати в налаштування шляхи до поточного розташування SDK?",
        L"Yarlen лежить у \"%1\", корені диска: над ним немає кореневої папки, шлях до якої можна записати. "
        L"Жоден файл не змінено.",
        L"Кореневу папку \"%1\" неможливо записати в \"%3\": символу \"%2\" немає в кодовій сторінці "
        L"Windows-1251. Жоден файл не змінено.",
        L"Шляхи в \"%1\" не перенесено, файл не змінено, бо його не вдалося прочитати повністю: %2",
        L"файл закінчується раніше, ніж остання з ігрових конфігурацій, які він налічує.",
        {L"він налічує %1 ігрову конфігурацію, більше за %2, які можна вмістити.",
         L"він налічує %1 ігрові конфігурації, більше за %2, які можна вмістити.",
         L"він налічує %1 ігрових конфігурацій, більше за %2, які можна вмістити."},
        {L"ігрова конфігурація %2 налічує %1 файл FGD, більше за %3, які можна вмістити.",
         L"ігрова конфігурація %2 налічує %1 файли FGD, більше за %3, які можна вмістити.",
         L"ігрова конфігурація %2 налічує %1 файлів FGD, більше за %3, які можна вмістити."},
        L"Шляхи в \"%1\" не перенесено, файл не змінено: у конфігурації %2, \"%3\", поле \"%4\" стало б "
        L"\"%5\", довшим за 128 символів, які вміщує поле.",
        L"[General] Path у \"%1\" досі вказує на \"%2\", щоб повторний запуск Yarlen, коли причину буде "
        L"усунено, переніс ці шляхи.",
        L"Інших файлів не змінено: [General] Path у \"%1\" досі вказує на \"%2\", щоб повторний запуск Yarlen, "
        L"коли причину буде усунено, переніс шляхи.",
        L"Нові шляхи вже записано в %1.",
        L"Шляхи в \"%1\" не перенесено, файл не змінено: поки Yarlen їх переносив, файл раз у раз "
        L"записувала інша програма.",
        {L"Назва", L"EXE гри", L"Типова сутність браша", L"Типова точкова сутність", L"Інструмент BSP",
         L"Інструмент RAD", L"Інструмент VIS", L"Папка гри", L"Папка вихідних файлів карт",
         L"Папка скомпільованих карт", L"Інструмент CSG", L"Папка моду", L"Папка основної гри", L"Файл FGD %1"},
    },
    {
        L"Записать в настройки пути к текущему расположению SDK?",
        L"Yarlen находится в \"%1\", корне диска: над ним нет корневой папки, путь к которой можно записать. "
        L"Ни один файл не изменён.",
        L"Корневую папку \"%1\" невозможно записать в \"%3\": символа \"%2\" нет в кодовой странице "
        L"Windows-1251. Ни один файл не изменён.",
        L"Пути в \"%1\" не перенесены, файл не изменён, так как его не удалось прочитать полностью: %2",
        L"файл заканчивается раньше, чем последняя из игровых конфигураций, которые он насчитывает.",
        {L"он насчитывает %1 игровую конфигурацию, больше, чем %2, которые можно вместить.",
         L"он насчитывает %1 игровые конфигурации, больше, чем %2, которые можно вместить.",
         L"он насчитывает %1 игровых конфигураций, больше, чем %2, которые можно вместить."},
        {L"игровая конфигурация %2 насчитывает %1 файл FGD, больше, чем %3, которые можно вместить.",
         L"игровая конфигурация %2 насчитывает %1 файла FGD, больше, чем %3, которые можно вместить.",
         L"игровая конфигурация %2 насчитывает %1 файлов FGD, больше, чем %3, которые можно вместить."},
        L"Пути в \"%1\" не перенесены, файл не изменён: в конфигурации %2, \"%3\", поле \"%4\" стало бы "
        L"\"%5\", длиннее 128 символов, которые вмещает поле.",
        L"[General] Path в \"%1\" по-прежнему указывает на \"%2\", чтобы повторный запуск Yarlen, когда причина "
        L"будет устранена, перенёс эти пути.",
        L"Другие файлы не изменены: [General] Path в \"%1\" по-прежнему указывает на \"%2\", чтобы повторный "
        L"запуск Yarlen, когда причина будет устранена, перенёс пути.",
        L"Новые пути уже записаны в %1.",
        L"Пути в \"%1\" не перенесены, файл не изменён: пока Yarlen их переносил, файл то и дело "
        L"записывала другая программа.",
        {L"Название", L"EXE игры", L"Сущность браша по умолчанию", L"Точечная сущность по умолчанию", L"Инструмент BSP",
         L"Инструмент RAD", L"Инструмент VIS", L"Папка игры", L"Папка исходников карт", L"Папка скомпилированных карт",
         L"Инструмент CSG", L"Папка мода", L"Папка основной игры", L"Файл FGD %1"},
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
