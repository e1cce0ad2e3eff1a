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
     .cancel = L"Cancel"},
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
     .cancel = L"Скасувати"},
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
     .cancel = L"Отменить"},
};

}  // namespace

const EditorTexts* TextsFor(common::LanguageIndex language) {
    return common::IsKnownLanguage(language) ? &kTexts[language] : nullptr;
}

}  // namespace gamecfg
