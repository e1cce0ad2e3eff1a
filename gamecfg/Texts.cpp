#include "Texts.h"

namespace gamecfg {
namespace {

const common::LanguageTable<EditorTexts> kTexts{{
    {.locale = {.ConfigNameLabel = L"Configuration name:",
                .GamePathLabel = L"Path to game:",
                .MapSourcesLabel = L"Path to map sources:",
                .CompiledMapsLabel = L"Path to compiled maps:",
                .ModFolderLabel = L"Mod folder name:",
                .LaunchExeLabel = L"EXE used for launch:",
                .RenameCaption = L"Rename",
                .NewNamePrompt = L"New name:",
                .DeleteQuestion = L"Delete the configuration \"%1\"?",
                .OpenDialogTitle = L"Open liblist.gam"},
     .mainButtons = {L"Rename", L"Delete", L"Create", L"Autodetect"},
     .pathLabel = L"Game EXE path:",
     .browse = L"Browse...",
     .search = L"Search",
     .foundLabel = L"Found mods:",
     .accept = L"Accept",
     .cancel = L"Cancel",
     .messages =
         {.fileNotReadWhole = L"\"%1\" was not read completely, so nothing was written to it. Remove or restore the "
                              L"file, or close the program that holds it open; Cartovex reads it again when it "
                              L"opens and when you come back from Autodetect.\n\n%2",
          .cutShort = L"Cannot read all of \"%1\": the file ends before the last of the game configurations it "
                      L"counts",
          .countsTooManyConfigs = {L"Cannot read all of \"%2\": it counts %1 game configuration, more than the %3 "
                                   L"it can hold; only the first %3 were read",
                                   L"Cannot read all of \"%2\": it counts %1 game configurations, more than the %3 "
                                   L"it can hold; only the first %3 were read",
                                   L"Cannot read all of \"%2\": it counts %1 game configurations, more than the %3 "
                                   L"it can hold; only the first %3 were read"},
          .countsTooManyFgdFiles = {L"Cannot read all of \"%2\": game configuration %3 counts %1 FGD file, more "
                                    L"than the %4 it can hold; only the first %4 were read",
                                    L"Cannot read all of \"%2\": game configuration %3 counts %1 FGD files, more "
                                    L"than the %4 it can hold; only the first %4 were read",
                                    L"Cannot read all of \"%2\": game configuration %3 counts %1 FGD files, more "
                                    L"than the %4 it can hold; only the first %4 were read"},
          .emptyFileOffer = L"\"%1\" is empty (0 bytes): it holds no configurations, and nothing was written to "
                            L"it.\n\nStart a new GameCfg.wc with no configurations in its place? No leaves the "
                            L"file as it is.",
          .modFieldTooLong = L"The mod folder \"%1\" cannot be used. %2: \"%3\" would take %4, and a field of "
                             L"GameCfg.wc holds at most %5. Nothing was added",
          .modFieldNotStorable = L"The mod folder \"%1\" cannot be used. %2: \"%3\" holds the character \"%4\", "
                                 L"which GameCfg.wc (Windows-1251) cannot hold. Nothing was added",
          .foldersLeftOut = {L"%1 mod folder in \"%2\" was left out: a path of its configuration would be longer "
                             L"than the %3 a field of GameCfg.wc holds: %4 \"%5\", %6",
                             L"%1 mod folders in \"%2\" were left out: a path of their configurations would be "
                             L"longer than the %3 a field of GameCfg.wc holds. The first: %4 \"%5\", %6",
                             L"%1 mod folders in \"%2\" were left out: a path of their configurations would be "
                             L"longer than the %3 a field of GameCfg.wc holds. The first: %4 \"%5\", %6"},
          .foldersNotStorable = {L"%1 mod folder in \"%2\" was left out: a path of its configuration holds a "
                                 L"character that GameCfg.wc (Windows-1251) cannot hold: %3 \"%4\", the "
                                 L"character \"%5\"",
                                 L"%1 mod folders in \"%2\" were left out: a path of their configurations holds a "
                                 L"character that GameCfg.wc (Windows-1251) cannot hold. The first: %3 \"%4\", the "
                                 L"character \"%5\"",
                                 L"%1 mod folders in \"%2\" were left out: a path of their configurations holds a "
                                 L"character that GameCfg.wc (Windows-1251) cannot hold. The first: %3 \"%4\", the "
                                 L"character \"%5\""},
          .tooManyConfigs = L"GameCfg.wc can hold no more than %1 configurations; delete one before adding another",
          .notAdded = {L"%1 found configuration was not added: GameCfg.wc can hold no more than %2 "
                       L"configurations; delete one before adding another",
                       L"%1 found configurations were not added: GameCfg.wc can hold no more than %2 "
                       L"configurations; delete one before adding another",
                       L"%1 found configurations were not added: GameCfg.wc can hold no more than %2 "
                       L"configurations; delete one before adding another"},
          .nameNotStorable = L"The name \"%1\" cannot be stored in \"%2\": the character \"%3\" is not in the "
                             L"Windows-1251 code page. Nothing was written",
          .configGone = L"\"%1\" was changed by another program after Cartovex read it, and the configuration "
                        L"\"%2\" can no longer be found in it. Nothing was written; the list now shows what the "
                        L"file holds",
          .problemsHeading = L"Problems:",
          .missingFile = L"%1: no file \"%2\"",
          .missingFolder = L"%1: no folder \"%2\"",
          .emptyPath = L"%1: empty",
          .fieldCut = L"%1 fills all %2 characters and may have been cut",
          .characters = {L"%1 character", L"%1 characters", L"%1 characters"},
          .exeFilter = L"Programs (*.exe)|*.exe",
          .fieldNames = {L"Name", L"Game EXE", L"Game folder", L"Map source folder", L"Compiled map folder",
                         L"CSG tool", L"BSP tool", L"VIS tool", L"RAD tool", L"Default brush entity",
                         L"Default point entity", L"Mod folder", L"Base game folder", L"FGD file %1"}}},
    {.locale = {.ConfigNameLabel = L"Назва конфігурації:",
                .GamePathLabel = L"Шлях до гри:",
                .MapSourcesLabel = L"Шлях до вихідних файлів карт:",
                .CompiledMapsLabel = L"Шлях до скомпільованих карт:",
                .ModFolderLabel = L"Назва папки моду:",
                .LaunchExeLabel = L"EXE для запуску:",
                .RenameCaption = L"Перейменування",
                .NewNamePrompt = L"Нова назва:",
                .DeleteQuestion = L"Видалити конфігурацію \"%1\"?",
                .OpenDialogTitle = L"Відкрити liblist.gam"},
     .mainButtons = {L"Перейменувати", L"Видалити", L"Створити", L"Автопошук"},
     .pathLabel = L"Шлях до EXE гри:",
     .browse = L"Огляд...",
     .search = L"Пошук",
     .foundLabel = L"Знайдені моди:",
     .accept = L"Прийняти",
     .cancel = L"Скасувати",
     .messages =
         {.fileNotReadWhole = L"\"%1\" не вдалося прочитати повністю, тому в нього нічого не записано. Видаліть "
                              L"або відновіть файл чи закрийте програму, яка тримає його відкритим; Cartovex "
                              L"прочитає його знову під час запуску та після повернення з вікна автопошуку.\n\n%2",
          .cutShort = L"Не вдається прочитати весь \"%1\": файл закінчується раніше, ніж остання з ігрових "
                      L"конфігурацій, які він налічує",
          .countsTooManyConfigs = {L"Не вдається прочитати весь \"%2\": він налічує %1 ігрову конфігурацію, більше "
                                   L"за %3, які можна вмістити; прочитано лише перші %3",
                                   L"Не вдається прочитати весь \"%2\": він налічує %1 ігрові конфігурації, більше "
                                   L"за %3, які можна вмістити; прочитано лише перші %3",
                                   L"Не вдається прочитати весь \"%2\": він налічує %1 ігрових конфігурацій, більше "
                                   L"за %3, які можна вмістити; прочитано лише перші %3"},
          .countsTooManyFgdFiles = {L"Не вдається прочитати весь \"%2\": ігрова конфігурація %3 налічує %1 файл FGD, "
                                    L"більше за %4, які можна вмістити; прочитано лише перші %4",
                                    L"Не вдається прочитати весь \"%2\": ігрова конфігурація %3 налічує %1 файли FGD, "
                                    L"більше за %4, які можна вмістити; прочитано лише перші %4",
                                    L"Не вдається прочитати весь \"%2\": ігрова конфігурація %3 налічує %1 файлів "
                                    L"FGD, більше за %4, які можна вмістити; прочитано лише перші %4"},
          .emptyFileOffer = L"\"%1\" порожній (0 байтів): у ньому немає конфігурацій, і в нього нічого не "
                            L"записано.\n\nСтворити на його місці новий GameCfg.wc без конфігурацій? «Ні» "
                            L"залишає файл як є.",
          .modFieldTooLong = L"Папку моду \"%1\" не можна використати. %2: \"%3\" — це %4, а поле GameCfg.wc "
                             L"вміщує щонайбільше %5. Нічого не додано",
          .modFieldNotStorable = L"Папку моду \"%1\" не можна використати. %2: \"%3\" містить символ \"%4\", "
                                 L"якого немає в кодовій сторінці Windows-1251 файлу GameCfg.wc. Нічого не додано",
          // "Пропущено папок: 3" agrees with every count.
          .foldersLeftOut = {L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях довший за %3, "
                             L"які вміщує поле GameCfg.wc. Перший: %4 \"%5\", %6",
                             L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях довший за %3, "
                             L"які вміщує поле GameCfg.wc. Перший: %4 \"%5\", %6",
                             L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях довший за %3, "
                             L"які вміщує поле GameCfg.wc. Перший: %4 \"%5\", %6"},
          .foldersNotStorable = {L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях містить символ, "
                                 L"якого немає в кодовій сторінці Windows-1251 файлу GameCfg.wc. Перший: %3 "
                                 L"\"%4\", символ \"%5\"",
                                 L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях містить символ, "
                                 L"якого немає в кодовій сторінці Windows-1251 файлу GameCfg.wc. Перший: %3 "
                                 L"\"%4\", символ \"%5\"",
                                 L"Пропущено папок модів у \"%2\": %1. Шлях у їхніх конфігураціях містить символ, "
                                 L"якого немає в кодовій сторінці Windows-1251 файлу GameCfg.wc. Перший: %3 "
                                 L"\"%4\", символ \"%5\""},
          .tooManyConfigs = L"GameCfg.wc вміщує не більше %1 конфігурацій; видаліть одну, перш ніж додати нову",
          .notAdded = {L"Не додано знайдених конфігурацій: %1. GameCfg.wc вміщує не більше %2 конфігурацій; "
                       L"видаліть одну, перш ніж додати нову",
                       L"Не додано знайдених конфігурацій: %1. GameCfg.wc вміщує не більше %2 конфігурацій; "
                       L"видаліть одну, перш ніж додати нову",
                       L"Не додано знайдених конфігурацій: %1. GameCfg.wc вміщує не більше %2 конфігурацій; "
                       L"видаліть одну, перш ніж додати нову"},
          .nameNotStorable = L"Назву \"%1\" не можна зберегти в \"%2\": символу \"%3\" немає в кодовій сторінці "
                             L"Windows-1251. Нічого не записано",
          .configGone = L"Інша програма змінила \"%1\" після того, як Cartovex його прочитав, і конфігурацію "
                        L"\"%2\" в ньому вже не знайти. Нічого не записано; список тепер показує те, що є у "
                        L"файлі",
          .problemsHeading = L"Проблеми:",
          .missingFile = L"%1: немає файлу \"%2\"",
          .missingFolder = L"%1: немає папки \"%2\"",
          .emptyPath = L"%1: порожньо",
          .fieldCut = L"%1 займає всі %2 символів — можливо, текст обрізано",
          .characters = {L"%1 символ", L"%1 символи", L"%1 символів"},
          .exeFilter = L"Програми (*.exe)|*.exe",
          .fieldNames = {L"Назва", L"EXE гри", L"Папка гри", L"Папка вихідних файлів карт",
                         L"Папка скомпільованих карт", L"Інструмент CSG", L"Інструмент BSP", L"Інструмент VIS",
                         L"Інструмент RAD", L"Типова сутність браша", L"Типова точкова сутність", L"Папка моду",
                         L"Папка основної гри", L"Файл FGD %1"}}},
    {.locale = {.ConfigNameLabel = L"Название конфигурации:",
                .GamePathLabel = L"Путь к игре:",
                .MapSourcesLabel = L"Путь к исходникам карт:",
                .CompiledMapsLabel = L"Путь к скомпилированным картам:",
                .ModFolderLabel = L"Название папки мода:",
                .LaunchExeLabel = L"EXE для запуска:",
                .RenameCaption = L"Переименование",
                .NewNamePrompt = L"Новое название:",
                .DeleteQuestion = L"Удалить конфигурацию \"%1\"?",
                .OpenDialogTitle = L"Открыть liblist.gam"},
     .mainButtons = {L"Переименовать", L"Удалить", L"Создать", L"Автопоиск"},
     .pathLabel = L"Путь к EXE игры:",
     .browse = L"Обзор...",
     .search = L"Поиск",
     .foundLabel = L"Найденные моды:",
     .accept = L"Принять",
     .cancel = L"Отмена",
     .messages =
         {.fileNotReadWhole = L"\"%1\" не удалось прочитать полностью, поэтому в него ничего не записано. Удалите "
                              L"или восстановите файл либо закройте программу, которая держит его открытым; "
                              L"Cartovex прочитает его снова при запуске и после возврата из окна автопоиска.\n\n%2",
          .cutShort =
              L"Не удаётся прочитать весь \"%1\": файл заканчивается раньше, чем последняя из игровых "
              L"конфигураций, которые он насчитывает",
          .countsTooManyConfigs = {L"Не удаётся прочитать весь \"%2\": он насчитывает %1 игровую конфигурацию, "
                                   L"больше, чем %3, которые можно вместить; прочитаны только первые %3",
                                   L"Не удаётся прочитать весь \"%2\": он насчитывает %1 игровые конфигурации, "
                                   L"больше, чем %3, которые можно вместить; прочитаны только первые %3",
                                   L"Не удаётся прочитать весь \"%2\": он насчитывает %1 игровых конфигураций, "
                                   L"больше, чем %3, которые можно вместить; прочитаны только первые %3"},
          .countsTooManyFgdFiles = {L"Не удаётся прочитать весь \"%2\": игровая конфигурация %3 насчитывает %1 "
                                    L"файл FGD, больше, чем %4, которые можно вместить; прочитаны только первые %4",
                                    L"Не удаётся прочитать весь \"%2\": игровая конфигурация %3 насчитывает %1 "
                                    L"файла FGD, больше, чем %4, которые можно вместить; прочитаны только первые %4",
                                    L"Не удаётся прочитать весь \"%2\": игровая конфигурация %3 насчитывает %1 "
                                    L"файлов FGD, больше, чем %4, которые можно вместить; прочитаны только первые "
                                    L"%4"},
          .emptyFileOffer = L"\"%1\" пуст (0 байт): в нём нет конфигураций, и в него ничего не записано.\n\n"
                            L"Создать на его месте новый GameCfg.wc без конфигураций? «Нет» оставляет файл как "
                            L"есть.",
          .modFieldTooLong = L"Папку мода \"%1\" нельзя использовать. %2: \"%3\" — это %4, а поле GameCfg.wc "
                             L"вмещает только %5. Ничего не добавлено",
          .modFieldNotStorable = L"Папку мода \"%1\" нельзя использовать. %2: \"%3\" содержит символ \"%4\", "
                                 L"которого нет в кодовой странице Windows-1251 файла GameCfg.wc. Ничего не "
                                 L"добавлено",
          // "Пропущено папок: 3" agrees with every count.
          .foldersLeftOut = {L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях не уместился бы в %3 "
                             L"поля GameCfg.wc. Первый: %4 \"%5\", %6",
                             L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях не уместился бы в %3 "
                             L"поля GameCfg.wc. Первый: %4 \"%5\", %6",
                             L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях не уместился бы в %3 "
                             L"поля GameCfg.wc. Первый: %4 \"%5\", %6"},
          .foldersNotStorable = {L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях содержит символ, "
                                 L"которого нет в кодовой странице Windows-1251 файла GameCfg.wc. Первый: %3 "
                                 L"\"%4\", символ \"%5\"",
                                 L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях содержит символ, "
                                 L"которого нет в кодовой странице Windows-1251 файла GameCfg.wc. Первый: %3 "
                                 L"\"%4\", символ \"%5\"",
                                 L"Пропущено папок модов в \"%2\": %1. Путь в их конфигурациях содержит символ, "
                                 L"которого нет в кодовой странице Windows-1251 файла GameCfg.wc. Первый: %3 "
                                 L"\"%4\", символ \"%5\""},
          .tooManyConfigs = L"GameCfg.wc вмещает не больше %1 конфигураций; удалите одну, прежде чем добавить новую",
          .notAdded = {L"Не добавлено найденных конфигураций: %1. GameCfg.wc вмещает не больше %2 конфигураций; "
                       L"удалите одну, прежде чем добавить новую",
                       L"Не добавлено найденных конфигураций: %1. GameCfg.wc вмещает не больше %2 конфигураций; "
                       L"удалите одну, прежде чем добавить новую",
                       L"Не добавлено найденных конфигураций: %1. GameCfg.wc вмещает не больше %2 конфигураций; "
                       L"удалите одну, прежде чем добавить новую"},
          .nameNotStorable = L"Название \"%1\" нельзя сохранить в \"%2\": символа \"%3\" нет в кодовой странице "
                             L"Windows-1251. Ничего не записано",
          .configGone = L"Другая программа изменила \"%1\" после того, как Cartovex его прочитал, и конфигурацию "
                        L"\"%2\" в нём больше не найти. Ничего не записано; список теперь показывает то, что есть "
                        L"в файле",
          .problemsHeading = L"Проблемы:",
          .missingFile = L"%1: нет файла \"%2\"",
          .missingFolder = L"%1: нет папки \"%2\"",
          .emptyPath = L"%1: пусто",
          .fieldCut = L"%1 занимает все %2 символов — возможно, текст обрезан",
          .characters = {L"%1 символ", L"%1 символа", L"%1 символов"},
          .exeFilter = L"Программы (*.exe)|*.exe",
          .fieldNames = {L"Название", L"EXE игры", L"Папка игры", L"Папка исходников карт",
                         L"Папка скомпилированных карт", L"Инструмент CSG", L"Инструмент BSP", L"Инструмент VIS",
                         L"Инструмент RAD", L"Сущность браша по умолчанию", L"Точечная сущность по умолчанию",
                         L"Папка мода", L"Папка основной игры", L"Файл FGD %1"}}},
}};

}  // namespace

const EditorTexts* TextsFor(common::LanguageIndex language) {
    return common::IsKnownLanguage(language) ? &kTexts[static_cast<size_t>(language)] : nullptr;
}

}  // namespace gamecfg
