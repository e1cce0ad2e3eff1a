#include "Texts.h"

namespace gamecfg {
namespace {

const EditorTexts kTexts[] = {
    {.locale = {.ConfigNameLabel = L"Configuration name:",
                .GamePathLabel = L"Path to game:",
                .MapSourcesLabel = L"Path to map sources:",
                .CompiledMapsLabel = L"Path to compiled maps:",
                .ModFolderLabel = L"MOD Folder name:",
                .LaunchExeLabel = L"EXE used for launch",
                .RenameCaption = L"Rename",
                .NewNamePrompt = L"New name:",
                .DeleteQuestion = L"Delete configuration?",
                .OpenDialogTitle = L"Open liblist.gam"},
     .mainButtons = {L"Rename", L"Delete", L"Create", L"Autodetect"},
     .pathLabel = L"Game EXE path:",
     .browse = L"Browse...",
     .search = L"Search",
     .foundLabel = L"Founded mods:",
     .accept = L"Accept",
     .cancel = L"Cancel",
     .messages =
         {.fileNotReadWhole = L"\"%1\" was not read completely, so nothing was written to it. Reopen Cartovex when "
                              L"the file can be read whole.\n\n%2",
          .modFolderTooLong = L"The mod folder \"%1\" cannot be used: its map source folder \"%2\" would take %3 "
                              L"characters, and a path in GameCfg.wc holds at most %4. Nothing was added",
          .foldersLeftOut = L"%1 mod folder(s) in \"%2\" were left out: their paths do not fit GameCfg.wc, which "
                            L"holds at most %3 characters per path, the map source folder included",
          .foldersNotStorable = L"%1 mod folder(s) in \"%2\" were left out: their paths hold characters that "
                                L"GameCfg.wc (Windows-1251) cannot hold",
          .nameNotStorable = L"The name \"%1\" cannot be stored in \"%2\": the character \"%3\" is not in the "
                             L"Windows-1251 code page. Nothing was written",
          .problemsHeading = L"Problems:",
          .missingFile = L"%1: no file \"%2\"",
          .missingFolder = L"%1: no folder \"%2\"",
          .emptyPath = L"%1: empty",
          .fieldCut = L"%1 fills all %2 characters and may have been cut",
          .fieldNames = {L"Name", L"Game EXE", L"Game folder", L"Map source folder", L"Compiled map folder",
                         L"CSG tool", L"BSP tool", L"VIS tool", L"RAD tool", L"Default brush entity",
                         L"Default point entity", L"MOD folder", L"Base game folder", L"FGD file %1"}}},
    {.locale = {.ConfigNameLabel = L"Назва конфігурації:",
                .GamePathLabel = L"Шлях до гри:",
                .MapSourcesLabel = L"Шлях до нескомпільованих карт:",
                .CompiledMapsLabel = L"Шлях до скомпільованих карт:",
                .ModFolderLabel = L"Назва папки моду:",
                .LaunchExeLabel = L"EXE використаний для запуску",
                .RenameCaption = L"Перейменування",
                .NewNamePrompt = L"Нова назва:",
                .DeleteQuestion = L"Видалити з кінцями?",
                .OpenDialogTitle = L"Відкрити liblist.gam"},
     .mainButtons = {L"Перейменувати", L"Видалити", L"Створити", L"Автодетект"},
     .pathLabel = L"Шлях до EXE гри:",
     .browse = L"Огляд...",
     .search = L"Пошук",
     .foundLabel = L"Знайдені моди:",
     .accept = L"Прийняти",
     .cancel = L"Скасувати",
     .messages =
         {.fileNotReadWhole = L"\"%1\" не вдалося прочитати повністю, тому в нього нічого не записано. Відкрийте "
                              L"Cartovex знову, коли файл можна буде прочитати цілком.\n\n%2",
          .modFolderTooLong = L"Папку моду \"%1\" не можна використати: шлях до її папки нескомпільованих карт "
                              L"\"%2\" має %3 символів, а шлях у GameCfg.wc вміщує не більше %4. Нічого не додано",
          .foldersLeftOut = L"Пропущено папок модів у \"%2\": %1. Їхні шляхи не вміщуються в GameCfg.wc, де шлях "
                            L"має не більше %3 символів, разом із папкою нескомпільованих карт",
          .foldersNotStorable = L"Пропущено папок модів у \"%2\": %1. Їхні шляхи містять символи, яких немає в "
                                L"кодовій сторінці Windows-1251 файлу GameCfg.wc",
          .nameNotStorable = L"Назву \"%1\" не можна зберегти в \"%2\": символу \"%3\" немає в кодовій сторінці "
                             L"Windows-1251. Нічого не записано",
          .problemsHeading = L"Проблеми:",
          .missingFile = L"%1: немає файлу \"%2\"",
          .missingFolder = L"%1: немає папки \"%2\"",
          .emptyPath = L"%1: порожньо",
          .fieldCut = L"%1 займає всі %2 символів і, можливо, обрізане",
          .fieldNames = {L"Назва", L"EXE гри", L"Папка гри", L"Папка нескомпільованих карт",
                         L"Папка скомпільованих карт", L"Інструмент CSG", L"Інструмент BSP", L"Інструмент VIS",
                         L"Інструмент RAD", L"Типова сутність браша", L"Типова точкова сутність", L"Папка моду",
                         L"Папка основної гри", L"Файл FGD %1"}}},
    {.locale = {.ConfigNameLabel = L"Название конфигурации:",
                .GamePathLabel = L"Путь к игре:",
                .MapSourcesLabel = L"Путь к исходникам карт:",
                .CompiledMapsLabel = L"Путь к скомпилированним картам:",
                .ModFolderLabel = L"Название папки мода:",
                .LaunchExeLabel = L"EXE использованный для запуска",
                .RenameCaption = L"Переименование",
                .NewNamePrompt = L"Новое название:",
                .DeleteQuestion = L"Снести к чертям?",
                .OpenDialogTitle = L"Открыть liblist.gam"},
     .mainButtons = {L"Переименовать", L"Удалить", L"Создать", L"Автодетект"},
     .pathLabel = L"Путь к EXE игры:",
     .browse = L"Обзор...",
     .search = L"Поиск",
     .foundLabel = L"Найденные моды:",
     .accept = L"Принять",
     .cancel = L"Отменить",
     .messages =
         {.fileNotReadWhole = L"\"%1\" не удалось прочитать полностью, поэтому в него ничего не записано. Откройте "
                              L"Cartovex снова, когда файл можно будет прочитать целиком.\n\n%2",
          .modFolderTooLong = L"Папку мода \"%1\" нельзя использовать: путь к её папке исходников карт \"%2\" "
                              L"занимает %3 символов, а путь в GameCfg.wc вмещает не больше %4. Ничего не добавлено",
          .foldersLeftOut = L"Пропущено папок модов в \"%2\": %1. Их пути не помещаются в GameCfg.wc, где путь "
                            L"занимает не больше %3 символов, вместе с папкой исходников карт",
          .foldersNotStorable = L"Пропущено папок модов в \"%2\": %1. Их пути содержат символы, которых нет в "
                                L"кодовой странице Windows-1251 файла GameCfg.wc",
          .nameNotStorable = L"Название \"%1\" нельзя сохранить в \"%2\": символа \"%3\" нет в кодовой странице "
                             L"Windows-1251. Ничего не записано",
          .problemsHeading = L"Проблемы:",
          .missingFile = L"%1: нет файла \"%2\"",
          .missingFolder = L"%1: нет папки \"%2\"",
          .emptyPath = L"%1: пусто",
          .fieldCut = L"%1 занимает все %2 символов и, возможно, обрезано",
          .fieldNames = {L"Название", L"EXE игры", L"Папка игры", L"Папка исходников карт",
                         L"Папка скомпилированных карт", L"Инструмент CSG", L"Инструмент BSP", L"Инструмент VIS",
                         L"Инструмент RAD", L"Сущность браша по умолчанию", L"Точечная сущность по умолчанию",
                         L"Папка мода", L"Папка основной игры", L"Файл FGD %1"}}},
};

}  // namespace

const EditorTexts* TextsFor(common::LanguageIndex language) {
    return common::IsKnownLanguage(language) ? &kTexts[language] : nullptr;
}

}  // namespace gamecfg
