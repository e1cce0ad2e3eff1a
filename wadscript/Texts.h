/*
 * Holds the wording of the window, its messages and its findings about qlumpy in constant tables
 * with one row per language: English, Ukrainian, Russian. The structs name the strings and the
 * tables fill them by position, so a struct and its three rows have to change together.
 * Placeholders are numbered, which lets a translation move them within a sentence. Counted nouns
 * are Plurals: the number goes into the fitting form first, and the result goes into a larger text
 * as one detail. The literals hold Cyrillic letters, so the compiler has to read the file in the
 * encoding it is saved in.
 */
#pragma once
// Pelsant's texts in the three languages.
#include <array>

#include "QlumpyChecks.h"
#include "common/LanguageIndex.h"
#include "common/Plural.h"

namespace wadscript {

// Captions, prompts and dialog filters of one language. The members point to string literals, so
// nothing here is owned or freed. They are all of one type, and only their order ties them to the
// strings in kTexts: a member put in the middle without a string in each row shifts the later
// strings by one and leaves the last member null, and the code still compiles.
struct LanguageTexts {
    const wchar_t* openTitle;
    // Captions and patterns alternate, split by '|', and ';' parts the patterns of one filter.
    // Only the captions are translated. A new picture format has to go into both the caption and
    // the pattern of the first pair, in each row.
    const wchar_t* openFilter;
    const wchar_t* nameCaption;
    const wchar_t* namePrompt;
    const wchar_t* add;
    const wchar_t* rename;
    const wchar_t* remove;
    // buildHint quotes this caption, so the two have to change together in each language.
    const wchar_t* launch;
    const wchar_t* saveTitle;
    // One pair of caption and pattern. The pattern *.wad is the same as in buildFilter; the
    // captions tell the two apart.
    const wchar_t* saveFilter;
    // Quoted in buildHint as well. It shares its button with cancel, so both captions have to fit
    // there.
    const wchar_t* buildWad;
    // Two paragraphs with a blank line between them. The five formats named here also stand in
    // openFilter and in MessageTexts::noPictures, so a change to the supported formats touches all
    // three.
    const wchar_t* buildHint;
    const wchar_t* buildTitle;
    const wchar_t* buildFilter;
    const wchar_t* preview;
    const wchar_t* picture;
    // Reads "In the WAD", the counterpart of picture's "Picture"; the word texture itself does not
    // appear in it.
    const wchar_t* texture;
    // The percent sign after the placeholder is literal: a strength of 75 reads "Dithering: 75%".
    const wchar_t* dither;  // %1 the strength in percent
    // The wording is strict in the three languages: with 128 in the field it promises that alpha
    // 127 is transparent and 128 is not.
    const wchar_t* alphaThreshold;
    // RRGGBB is the form that ColourFromText reads: six hex digits with no '#' in front. A text of
    // another length, such as "F00", gives no colour there.
    const wchar_t* keyColour;
    // Uses the same notation as keyColour, so the two fields can be explained by one rule.
    const wchar_t* fogColour;
    // The range is part of the caption and is not filled in, so another limit means editing the
    // three rows.
    const wchar_t* fogIntensity;
    // Tells the user that a blank field is a valid choice and not a missing value. ColourFromText
    // and NumberFromText both give no value for empty text, which keeps "automatic" distinct from
    // black or 0.
    const wchar_t* automatic;
    // The colour is written as in keyColour: red 00, green 00, blue FF, which is 255. A blue of
    // 0000FE is not the one meant.
    const wchar_t* blueSeeThrough;
    const wchar_t* cancel;  // Build WAD's caption while a build runs
};

// Pelsant's own messages: refusals, questions and reports.
struct MessageTexts {
    // Has no placeholder for the name: a line break quoted from it would break the message apart
    // too.
    const wchar_t* controlInName;
    // %1 the text, %2 the character Windows-1251 cannot hold.
    const wchar_t* notCp1251;
    const wchar_t* badScriptPath;  // %1 the path
    // The detail is the text made from pictures, not a bare number. With a limit of 100 the
    // English row reads "it holds 100 pictures, the most it can".
    const wchar_t* listFull;       // %1 the most entries, counted pictures
    // %1 the file, %2 and %3 its size, %4 and %5 the size offered.
    const wchar_t* resizeQuestion;
    // %1 the file, %2 and %3 its size, %4 and %5 the size offered, %6 the longest side.
    const wchar_t* resizeLargeQuestion;
    // %1 how many dropped pictures need it, %2 the longest side.
    common::Plural resizeDropped;
    // The text already ends in a blank line, so the file lines need line breaks only between them.
    const wchar_t* notAdded;    // %1 one line per file
    // Names the same five formats as openFilter and buildHint.
    const wchar_t* noPictures;  // %1 the dropped folder
    const wchar_t* buildEmpty;
    // %1 the WAD, %2 the counted textures, %3 converted, %4 reused.
    const wchar_t* built;
    // The reason starts a paragraph of its own, so it may run over several lines.
    const wchar_t* notBuilt;  // %1 why
    const wchar_t* selectEntry;
    // %1 width, %2 height, %3 PSNR in dB; the form follows the height.
    common::Plural previewInfo;
    // In spite of its name this is the text for a preview that cannot be shown: "No preview:" and
    // the reason.
    const wchar_t* previewOf;  // %1 what is wrong
    // %1 the picture, %2 the copy's path, %3 why it could not be written.
    const wchar_t* resizedCopy;
    // "[General] LumpKind", "qpic" and "miptex" stay untranslated in the three rows, because they
    // are what the user has to find or type in the settings file.
    const wchar_t* badLumpKind;  // %1 Pelsant.ini, %2 the value
    // Fills %1 of listFull. Ukrainian needs the three forms: 1 картинка, 2 картинки, 5 картинок.
    // English has two, so its row repeats the plural.
    common::Plural pictures;
    // Fills %2 of built. Unlike WarningTexts::textures it carries the noun in each language, since
    // the sentence around it does not.
    common::Plural textures;
};

// What qlumpy would make of an entry, by Problem; %1, %2, %3 are the
// finding's details.
using ProblemTexts = std::array<const wchar_t*, kProblemCount>;

// The wording for entries that qlumpy would get wrong, put together from the inside out. A count
// is worded first, so 17 becomes "17 characters"; that goes into a problem text, giving "the name
// has 17 characters; qlumpy takes at most 15"; the findings then become %3 of keepQuestion.
// launchQuestion does the same for a whole list, where more can stand for the entries left out.
struct WarningTexts {
    ProblemTexts problems;
    // %1 the texture name, %2 the bitmap's file name, %3 the findings.
    const wchar_t* keepQuestion;
    // %1 the failing entries, %2 all entries (counted textures), %3 the list.
    const wchar_t* launchQuestion;
    // %1 the entries not listed.
    const wchar_t* more;
    // The counted details of the problems.
    common::Plural characters;
    // Goes into "has %1 per pixel". The third Russian form equals the first, which is correct: 1
    // бит, 4 бита, 16 бит.
    common::Plural bits;
    // Goes into the header and lump size texts, as in "a header of 12 bytes". The text on where
    // the pixels start takes bare numbers, since it has the word byte itself.
    common::Plural bytes;
    // Fills %2 of launchQuestion. English reads "2 of 5 textures"; the Ukrainian and Russian
    // questions already contain the noun, so their forms are the bare number and a noun added here
    // would appear twice.
    common::Plural textures;  // after "of": Ukrainian and Russian genitive
};

// Each row opens with two braces, one for the row and one for its problem texts, which stand in
// the order of Problem. The array has kProblemCount places: a string too many does not compile,
// but one too few leaves a null pointer at the end and two swapped ones go unnoticed. The limits
// 15, 40, 327,680 and the multiples of 4 and 16 are part of the wording, so a changed check needs
// its text changed in three languages. A width of 30, for example, reads "the width 30 is not a
// multiple of 4".
inline constexpr common::LanguageTable<WarningTexts> kWarnings{{
    {{L"the name is empty", L"the name has %1; qlumpy takes at most 15",
      L"the name holds a blank, which splits it in two",
      L"the name holds %1, which qlumpy reads as a blank: it keeps only the letters A-Z, the digits 0-9 and "
      L"the usual punctuation",
      L"the name differs from \"%1\" only in letter case; qlumpy makes the two one name",
      L"the name begins with \"%1\", which qlumpy reads as the start of a comment: it crashes",
      L"the name is the script command \"%1\": qlumpy reads it as that command and stops",
      L"the file is a %1 picture; qlumpy reads only BMP files",
      L"the bitmap has %1 per pixel; qlumpy reads only 8-bit bitmaps with a palette",
      L"the bitmap is compressed (%1); qlumpy reads only uncompressed ones",
      L"the bitmap has a header of %1; qlumpy reads only the 40-byte one",
      L"the bitmap is stored top-down; qlumpy reads only bottom-up ones",
      L"the pixels start at byte %1, not right after the palette at byte %2: qlumpy reads them from there, so "
      L"every pixel comes out wrong",
      L"the width %1 is not a multiple of 4: the texture comes out sheared",
      L"%1 × %2 makes a lump of %3, more than the 327,680 that qlumpy holds",
      L"%1 × %2: a map texture (miptex) needs a width and a height that are multiples of 16"},
     L"The texture \"%1\" (%2) will not come out right in qlumpy:\n\n%3\n\nKeep it anyway?",
     L"%1 of %2 will not come out right in qlumpy:\n\n%3\n\nWrite the script and start qlumpy anyway?",
     L"... and %1 more",
     {L"%1 character", L"%1 characters", L"%1 characters"},
     {L"%1 bit", L"%1 bits", L"%1 bits"},
     {L"%1 byte", L"%1 bytes", L"%1 bytes"},
     {L"%1 texture", L"%1 textures", L"%1 textures"}},
    {{L"назва порожня", L"назва має %1; qlumpy приймає щонайбільше 15", L"назва містить пробіл, що розбиває її надвоє",
      L"назва містить %1, що qlumpy читає як пробіл: він залишає лише літери A-Z, цифри 0-9 і звичайні "
      L"розділові знаки",
      L"назва відрізняється від \"%1\" лише регістром літер; qlumpy зливає їх в одну назву",
      L"назва починається з \"%1\", що qlumpy читає як початок коментаря: він аварійно завершується",
      L"назва збігається з командою сценарію \"%1\": qlumpy читає її як цю команду і зупиняється",
      L"файл є картинкою %1; qlumpy читає лише файли BMP",
      L"картинка має %1 на піксель; qlumpy читає лише 8-бітові картинки з палітрою",
      L"картинку стиснуто (%1); qlumpy читає лише нестиснуті",
      L"картинка має заголовок у %1; qlumpy читає лише 40-байтовий",
      L"картинку збережено згори донизу; qlumpy читає лише збережені знизу догори",
      L"пікселі починаються з байта %1, а не одразу після палітри з байта %2: qlumpy читає їх звідти, тож "
      L"кожен піксель виходить хибним",
      L"ширина %1 не кратна 4: текстура вийде перекошеною",
      L"%1 × %2 дає блок (lump) у %3, більше за 327 680, що вміщує qlumpy",
      L"%1 × %2: текстурі карти (miptex) потрібні ширина й висота, кратні 16"},
     L"Текстура \"%1\" (%2) не вийде правильно в qlumpy:\n\n%3\n\nУсе одно залишити її?",
     L"Не вийде правильно в qlumpy текстур: %1 з %2.\n\n%3\n\nУсе одно записати сценарій і запустити qlumpy?",
     L"... і ще %1",
     {L"%1 символ", L"%1 символи", L"%1 символів"},
     {L"%1 біт", L"%1 біти", L"%1 бітів"},
     {L"%1 байт", L"%1 байти", L"%1 байтів"},
     {L"%1", L"%1", L"%1"}},
    {{L"имя пустое", L"имя содержит %1; qlumpy принимает не более 15",
      L"имя содержит пробел, который разбивает его на два",
      L"имя содержит %1, что qlumpy читает как пробел: он оставляет только буквы A-Z, цифры 0-9 и обычные "
      L"знаки препинания",
      L"имя отличается от \"%1\" только регистром букв; qlumpy сливает их в одно имя",
      L"имя начинается с \"%1\", что qlumpy читает как начало комментария: он аварийно завершается",
      L"имя совпадает с командой сценария \"%1\": qlumpy читает его как эту команду и останавливается",
      L"файл является картинкой %1; qlumpy читает только файлы BMP",
      L"картинка имеет %1 на пиксель; qlumpy читает только 8-битные картинки с палитрой",
      L"картинка сжата (%1); qlumpy читает только несжатые",
      L"картинка имеет заголовок в %1; qlumpy читает только 40-байтовый",
      L"картинка сохранена сверху вниз; qlumpy читает только сохранённые снизу вверх",
      L"пиксели начинаются с байта %1, а не сразу после палитры с байта %2: qlumpy читает их оттуда, поэтому "
      L"каждый пиксель выходит неверным",
      L"ширина %1 не кратна 4: текстура выйдет перекошенной",
      L"%1 × %2 даёт блок (lump) в %3, больше, чем 327 680, которые вмещает qlumpy",
      L"%1 × %2: текстуре карты (miptex) нужны ширина и высота, кратные 16"},
     L"Текстура \"%1\" (%2) не выйдет правильно в qlumpy:\n\n%3\n\nВсё равно оставить её?",
     L"Не выйдет правильно в qlumpy текстур: %1 из %2.\n\n%3\n\nВсё равно записать сценарий и запустить qlumpy?",
     L"... и ещё %1",
     {L"%1 символ", L"%1 символа", L"%1 символов"},
     {L"%1 бит", L"%1 бита", L"%1 бит"},
     {L"%1 байт", L"%1 байта", L"%1 байт"},
     {L"%1", L"%1", L"%1"}},
}};

// The open filter: the pictures Add takes, then the bitmaps alone as before.
inline constexpr common::LanguageTable<LanguageTexts> kTexts{{
    {L"Open picture",
     L"Pictures (PNG, JPEG, GIF, BMP, TGA)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga|BMP pictures (*.bmp)|*.bmp",
     L"Texture name",
     L"Enter the texture name:",
     L"Add",
     L"Rename",
     L"Delete",
     L"Launch",
     L"Save Lumpy WAD file",
     L"Lumpy WAD files (*.wad)|*.wad",
     L"Build WAD",
     L"Launch hands the list to qlumpy. Build WAD writes the WAD itself from PNG, JPEG, GIF, BMP or TGA pictures.\n\n"
     L"Drop pictures or folders here to add them.",
     L"Build WAD file",
     L"WAD files (*.wad)|*.wad",
     L"Preview",
     L"Picture",
     L"In the WAD",
     L"Dithering: %1%",
     L"Transparent below alpha:",
     L"Key colour (RRGGBB):",
     L"Fog colour (RRGGBB):",
     L"Fog intensity (0-255):",
     L"Empty fields: automatic",
     L"Pure blue (0000FF) is see-through",
     L"Cancel"},
    {L"Відкрити картинку",
     L"Картинки (PNG, JPEG, GIF, BMP, TGA)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga|Картинки BMP (*.bmp)|*.bmp",
     L"Назва текстури",
     L"Введіть назву текстури:",
     L"Додати",
     L"Перейменувати",
     L"Видалити",
     L"Запуск",
     L"Зберегти файл WAD для Lumpy",
     L"Файли WAD для Lumpy (*.wad)|*.wad",
     L"Зібрати WAD",
     L"«Запуск» передає список qlumpy. «Зібрати WAD» створює WAD сам із картинок PNG, JPEG, GIF, BMP чи TGA.\n\n"
     L"Перетягніть сюди картинки або папки, щоб додати їх.",
     L"Зібрати файл WAD",
     L"Файли WAD (*.wad)|*.wad",
     L"Перегляд",
     L"Картинка",
     L"У WAD",
     L"Дизеринг: %1%",
     L"Прозоре, де альфа менша за:",
     L"Колір-ключ (RRGGBB):",
     L"Колір туману (RRGGBB):",
     L"Густина туману (0-255):",
     L"Порожні поля: автоматично",
     L"Чистий синій (0000FF) прозорий",
     L"Скасувати"},
    {L"Открыть картинку",
     L"Картинки (PNG, JPEG, GIF, BMP, TGA)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga|Картинки BMP (*.bmp)|*.bmp",
     L"Имя текстуры",
     L"Введите имя текстуры:",
     L"Добавить",
     L"Переименовать",
     L"Удалить",
     L"Запуск",
     L"Сохранить файл WAD для Lumpy",
     L"Файлы WAD для Lumpy (*.wad)|*.wad",
     L"Собрать WAD",
     L"«Запуск» передаёт список qlumpy. «Собрать WAD» создаёт WAD сам из картинок PNG, JPEG, GIF, BMP или TGA.\n\n"
     L"Перетащите сюда картинки или папки, чтобы добавить их.",
     L"Собрать файл WAD",
     L"Файлы WAD (*.wad)|*.wad",
     L"Предпросмотр",
     L"Картинка",
     L"В WAD",
     L"Дизеринг: %1%",
     L"Прозрачно, где альфа меньше:",
     L"Цвет-ключ (RRGGBB):",
     L"Цвет тумана (RRGGBB):",
     L"Плотность тумана (0-255):",
     L"Пустые поля: автоматически",
     L"Чистый синий (0000FF) прозрачен",
     L"Отмена"},
}};

// The rows follow the order of MessageTexts, with inner braces around the three forms of each
// Plural. The longest side is filled in, as %6 in resizeLargeQuestion and %2 in resizeDropped,
// while the multiple of 16 is fixed in the wording. A translation has to keep the meaning of each
// number: in resizeQuestion %2 and %3 are the present size and %4 and %5 the offered one, so
// mixing them up would ask the user to agree to the wrong size. In resizeDropped the verb and the
// closing question change with the count too, so whole sentences are repeated and not just the
// noun.
inline constexpr common::LanguageTable<MessageTexts> kMessages{{
    {L"A texture name cannot hold line breaks or other control characters",
     L"\"%1\" cannot be written into the texture script cached.ls: the character \"%2\" is not in the "
     L"Windows-1251 code page. Nothing was written",
     L"\"%1\" is no valid file path for the texture script",
     L"The list is full: it holds %1, the most it can. Delete one to add another",
     L"The picture \"%1\" is %2 × %3 pixels; a map texture needs sides that are multiples of 16.\n\nResize it to "
     L"%4 × %5?",
     L"The picture \"%1\" is %2 × %3 pixels; the game draws no texture with a side longer than %6.\n\nResize it "
     L"to %4 × %5?",
     {L"%1 of the dropped pictures has a side longer than %2, which the game does not draw, or sides that are not "
      L"multiples of 16, which map textures need.\n\nResize it to fit?",
      L"%1 of the dropped pictures have a side longer than %2, which the game does not draw, or sides that are not "
      L"multiples of 16, which map textures need.\n\nResize each to fit?",
      L"%1 of the dropped pictures have a side longer than %2, which the game does not draw, or sides that are not "
      L"multiples of 16, which map textures need.\n\nResize each to fit?"},
     L"These files were not added:\n\n%1",
     L"The folder \"%1\" holds no PNG, JPEG, GIF, BMP or TGA pictures",
     L"The list is empty: add the pictures to build the WAD from",
     L"\"%1\" is written: %2, %3 converted, %4 taken unchanged from the WAD built before.",
     L"The WAD was not written:\n\n%1",
     L"Select an entry to see its texture.",
     {L"%1 × %2 pixel, PSNR %3 dB", L"%1 × %2 pixels, PSNR %3 dB", L"%1 × %2 pixels, PSNR %3 dB"},
     L"No preview: %1",
     L"The picture \"%1\" was not added: its resized copy \"%2\" cannot be written: %3",
     L"\"%1\": [General] LumpKind is \"%2\"; it takes qpic or miptex",
     {L"%1 picture", L"%1 pictures", L"%1 pictures"},
     {L"%1 texture", L"%1 textures", L"%1 textures"}},
    {L"Назва текстури не може містити розриви рядків чи інші керівні символи",
     L"\"%1\" не можна записати до сценарію текстур cached.ls: символу \"%2\" немає в кодовій сторінці "
     L"Windows-1251. Нічого не записано",
     L"\"%1\" не є придатним шляхом до файлу для сценарію текстур",
     L"Список повний: у ньому %1, більше не вміщується. Видаліть одну, щоб додати іншу",
     L"Картинка \"%1\" має розмір %2 × %3; текстурі карти потрібні сторони, кратні 16.\n\nЗмінити її розмір "
     L"на %4 × %5?",
     L"Картинка \"%1\" має розмір %2 × %3; гра не малює текстур зі стороною, довшою за %6.\n\nЗмінити її "
     L"розмір на %4 × %5?",
     {L"%1 з перетягнутих картинок має сторону, довшу за %2, якої гра не малює, або сторони, не кратні 16, а "
      L"текстури карти їх потребують.\n\nЗмінити її розмір, щоб вона підійшла?",
      L"%1 з перетягнутих картинок мають сторону, довшу за %2, якої гра не малює, або сторони, не кратні 16, а "
      L"текстури карти їх потребують.\n\nЗмінити розмір кожної, щоб вона підійшла?",
      L"%1 з перетягнутих картинок мають сторону, довшу за %2, якої гра не малює, або сторони, не кратні 16, а "
      L"текстури карти їх потребують.\n\nЗмінити розмір кожної, щоб вона підійшла?"},
     L"Ці файли не додано:\n\n%1",
     L"У папці \"%1\" немає картинок PNG, JPEG, GIF, BMP чи TGA",
     L"Список порожній: додайте картинки, з яких зібрати WAD",
     L"\"%1\" записано: %2, перетворено %3, без змін узято з попереднього WAD %4.",
     L"WAD не записано:\n\n%1",
     L"Виберіть запис, щоб побачити його текстуру.",
     {L"%1 × %2 піксель, PSNR %3 дБ", L"%1 × %2 пікселі, PSNR %3 дБ", L"%1 × %2 пікселів, PSNR %3 дБ"},
     L"Перегляд недоступний: %1",
     L"Картинку \"%1\" не додано: не вдається записати її копію зі зміненим розміром \"%2\": %3",
     L"\"%1\": [General] LumpKind має значення \"%2\"; воно може бути лише qpic або miptex",
     {L"%1 картинка", L"%1 картинки", L"%1 картинок"},
     {L"%1 текстура", L"%1 текстури", L"%1 текстур"}},
    {L"Имя текстуры не может содержать переводы строк и другие управляющие символы",
     L"\"%1\" нельзя записать в сценарий текстур cached.ls: символа \"%2\" нет в кодовой странице "
     L"Windows-1251. Ничего не записано",
     L"\"%1\" не является допустимым путём к файлу для сценария текстур",
     L"Список полон: в нём %1, больше не помещается. Удалите одну, чтобы добавить другую",
     L"Картинка \"%1\" имеет размер %2 × %3; текстуре карты нужны стороны, кратные 16.\n\nИзменить её размер "
     L"на %4 × %5?",
     L"Картинка \"%1\" имеет размер %2 × %3; игра не рисует текстур со стороной длиннее %6.\n\nИзменить её "
     L"размер на %4 × %5?",
     {L"%1 из перетащенных картинок имеет сторону длиннее %2, которую игра не рисует, или стороны, не кратные 16, а "
      L"текстурам карты они нужны.\n\nИзменить её размер, чтобы она подошла?",
      L"%1 из перетащенных картинок имеют сторону длиннее %2, которую игра не рисует, или стороны, не кратные 16, а "
      L"текстурам карты они нужны.\n\nИзменить размер каждой, чтобы она подошла?",
      L"%1 из перетащенных картинок имеют сторону длиннее %2, которую игра не рисует, или стороны, не кратные 16, а "
      L"текстурам карты они нужны.\n\nИзменить размер каждой, чтобы она подошла?"},
     L"Эти файлы не добавлены:\n\n%1",
     L"В папке \"%1\" нет картинок PNG, JPEG, GIF, BMP или TGA",
     L"Список пуст: добавьте картинки, из которых собрать WAD",
     L"\"%1\" записан: %2, преобразовано %3, без изменений взято из прежнего WAD %4.",
     L"WAD не записан:\n\n%1",
     L"Выберите запись, чтобы увидеть её текстуру.",
     {L"%1 × %2 пиксель, PSNR %3 дБ", L"%1 × %2 пикселя, PSNR %3 дБ", L"%1 × %2 пикселей, PSNR %3 дБ"},
     L"Предпросмотр недоступен: %1",
     L"Картинка \"%1\" не добавлена: не удаётся записать её копию с изменённым размером \"%2\": %3",
     L"\"%1\": [General] LumpKind имеет значение \"%2\"; оно может быть только qpic или miptex",
     {L"%1 картинка", L"%1 картинки", L"%1 картинок"},
     {L"%1 текстура", L"%1 текстуры", L"%1 текстур"}},
}};

// Any index but 0, 1 and 2 keeps the designed texts, which are English.
inline const MessageTexts& MessagesFor(common::LanguageIndex language) { return common::RowFor(kMessages, language); }

}  // namespace wadscript
