#include "SharedTexts.h"

#include <atomic>

namespace common {
namespace {
// The window's thread sets it while workers read it.
std::atomic<LanguageIndex> gMessageLanguage = kEnglish;
// A thread's own language over the program's; none below 0.
thread_local LanguageIndex tThreadLanguage = -1;
}  // namespace

void SetMessageLanguage(LanguageIndex language) {
    if (IsKnownLanguage(language))
        gMessageLanguage = language;
}

LanguageIndex MessageLanguage() { return tThreadLanguage >= 0 ? tThreadLanguage : gMessageLanguage.load(); }

ThreadMessageLanguage::ThreadMessageLanguage(LanguageIndex language) : before_(tThreadLanguage) {
    if (IsKnownLanguage(language))
        tThreadLanguage = language;
}

ThreadMessageLanguage::~ThreadMessageLanguage() { tThreadLanguage = before_; }

const LanguageTable<SharedTexts> kSharedTexts{{
    {
        .cannotStore = L"\"%1\" cannot be stored in \"%2\": the character \"%3\" is not in the Windows-1251 code "
                       L"page. Nothing was written",
        .cannotStart = L"Cannot start \"%1\": %2",
        .pathTooLong = L"Cannot start \"%1\": the path \"%2\" is %3 long, and Windows starts programs only from "
                       L"paths of at most %4. Move the folder to a shorter path",
        .cannotOpen = L"Cannot open \"%1\": %2",
        .cannotRead = L"Cannot read \"%1\"",
        .cannotWrite = L"Cannot write \"%1\"",
        .isAFolder = L"It is a folder.",
        .linkIntoNoFolder = L"it is a link to \"%1\", whose folder does not exist. Nothing was written",
        .pathIntoNoFolder = L"it is a link into a folder that does not exist. Nothing was written",
        .unableToWrite = L"Unable to write to %1: %2",
        .fileDialogFailed = L"The file dialog failed (code %1)",
        .unexpectedError = L"An unexpected error ended the action",
        .notEightBitText = L"Cannot write to \"%1\": it holds zero bytes, as UTF-16 text without a byte order mark "
                           L"does, and would not be written back as it was. Save it as ANSI, UTF-8 or Unicode "
                           L"(UTF-16 with the mark), for example in Notepad, and try again. Nothing was written",
        .brokenUtf8 = L"Cannot write to \"%1\": its UTF-8 text is broken and would not be written back as it was. "
                      L"Nothing was written",
        .halfCharacter = L"\"%1\" cannot be stored in \"%2\": it holds half of a UTF-16 character pair. Nothing was "
                         L"written",
        .iniTooLarge = L"\"%1\" is too large for a settings file: it is %2, and the limit is %3",
        .bytes = {L"%1 byte", L"%1 bytes", L"%1 bytes"},
        .characters = {L"%1 character", L"%1 characters", L"%1 characters"},
        .quoteHidden = L"The folder's closing quote was taken as part of it: %1 ends in a backslash before the quote. "
                       L"Leave that backslash out or double it",
        .replaceFiles = {L"%1 file already exists:\n%2\nReplace it?", L"%1 files already exist:\n%2\nReplace them?",
                         L"%1 files already exist:\n%2\nReplace them?"},
        .andMore = L"and %1 more",
        .ok = L"OK",
        .cancel = L"Cancel",
    },
    {
        .cannotStore = L"\"%1\" не можна зберегти в \"%2\": символу \"%3\" немає в кодовій сторінці Windows-1251. "
                       L"Нічого не записано",
        .cannotStart = L"Не вдається запустити \"%1\": %2",
        .pathTooLong = L"Не вдається запустити \"%1\": шлях \"%2\" має довжину %3, а Windows запускає програми "
                       L"лише зі шляхів завдовжки щонайбільше %4. Перенесіть папку туди, де шлях коротший",
        .cannotOpen = L"Не вдається відкрити \"%1\": %2",
        .cannotRead = L"Не вдається прочитати \"%1\"",
        .cannotWrite = L"Не вдається записати \"%1\"",
        .isAFolder = L"Це папка.",
        .linkIntoNoFolder = L"це посилання на \"%1\", папки якого не існує. Нічого не записано",
        .pathIntoNoFolder = L"це посилання в папку, якої не існує. Нічого не записано",
        .unableToWrite = L"Не вдається записати в %1: %2",
        .fileDialogFailed = L"Вікно вибору файлу завершилося з помилкою (код %1)",
        .unexpectedError = L"Дію перервала неочікувана помилка",
        .notEightBitText = L"Не вдається записати в \"%1\": файл містить нульові байти, як текст UTF-16 без "
                           L"позначки порядку байтів, і не був би записаний таким, яким був. Збережіть його в "
                           L"кодуванні ANSI, UTF-8 або Юнікод (UTF-16 з позначкою), наприклад у Блокноті, і "
                           L"спробуйте ще раз. Нічого не записано",
        .brokenUtf8 = L"Не вдається записати в \"%1\": його текст UTF-8 пошкоджений і не був би записаний таким, "
                      L"яким був. Нічого не записано",
        .halfCharacter = L"\"%1\" не можна зберегти в \"%2\": текст містить половину пари символів UTF-16. Нічого "
                         L"не записано",
        .iniTooLarge = L"\"%1\" завеликий для файлу налаштувань: його розмір — %2, а межа — %3",
        .bytes = {L"%1 байт", L"%1 байти", L"%1 байтів"},
        .characters = {L"%1 символ", L"%1 символи", L"%1 символів"},
        .quoteHidden = L"Закривальна лапка папки стала частиною її шляху: %1 закінчується зворотною скісною рискою "
                       L"перед лапкою. Приберіть цю риску або подвойте її",
        .replaceFiles = {L"Уже існує %1 файл:\n%2\nЗамінити його?", L"Уже існують %1 файли:\n%2\nЗамінити їх?",
                         L"Уже існує %1 файлів:\n%2\nЗамінити їх?"},
        .andMore = L"і ще %1",
        .ok = L"OK",
        .cancel = L"Скасувати",
    },
    {
        .cannotStore = L"\"%1\" нельзя сохранить в \"%2\": символа \"%3\" нет в кодовой странице Windows-1251. "
                       L"Ничего не записано",
        .cannotStart = L"Не удаётся запустить \"%1\": %2",
        .pathTooLong = L"Не удаётся запустить \"%1\": путь \"%2\" имеет длину %3, а Windows запускает программы "
                       L"только из путей длиной не более %4. Перенесите папку туда, где путь короче",
        .cannotOpen = L"Не удаётся открыть \"%1\": %2",
        .cannotRead = L"Не удаётся прочитать \"%1\"",
        .cannotWrite = L"Не удаётся записать \"%1\"",
        .isAFolder = L"Это папка.",
        .linkIntoNoFolder = L"это ссылка на \"%1\", папка которой не существует. Ничего не записано",
        .pathIntoNoFolder = L"это ссылка в папку, которой не существует. Ничего не записано",
        .unableToWrite = L"Не удаётся записать в %1: %2",
        .fileDialogFailed = L"Окно выбора файла завершилось с ошибкой (код %1)",
        .unexpectedError = L"Действие прервала непредвиденная ошибка",
        .notEightBitText = L"Не удаётся записать в \"%1\": файл содержит нулевые байты, как текст UTF-16 без "
                           L"метки порядка байтов, и не был бы записан таким, каким был. Сохраните его в "
                           L"кодировке ANSI, UTF-8 или Юникод (UTF-16 с меткой), например в Блокноте, и "
                           L"повторите попытку. Ничего не записано",
        .brokenUtf8 = L"Не удаётся записать в \"%1\": его текст UTF-8 повреждён и не был бы записан таким, каким "
                      L"был. Ничего не записано",
        .halfCharacter = L"\"%1\" нельзя сохранить в \"%2\": текст содержит половину пары символов UTF-16. "
                         L"Ничего не записано",
        .iniTooLarge = L"\"%1\" слишком велик для файла настроек: его размер — %2, а предел — %3",
        .bytes = {L"%1 байт", L"%1 байта", L"%1 байт"},
        .characters = {L"%1 символ", L"%1 символа", L"%1 символов"},
        .quoteHidden = L"Закрывающая кавычка папки стала частью её пути: %1 кончается обратной косой чертой перед "
                       L"кавычкой. Уберите эту черту или удвойте её",
        .replaceFiles = {L"Уже существует %1 файл:\n%2\nЗаменить его?", L"Уже существуют %1 файла:\n%2\nЗаменить их?",
                         L"Уже существует %1 файлов:\n%2\nЗаменить их?"},
        .andMore = L"и ещё %1",
        .ok = L"ОК",
        .cancel = L"Отмена",
    },
}};

}  // namespace common
