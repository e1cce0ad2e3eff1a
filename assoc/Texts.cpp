#include "Texts.h"

namespace assoc {

const common::LanguageTable<LanguageTexts> kTexts{{
    {
        .bspGroup = L"BSP - Half-Life compiled map",
        .mdlGroup = L"MDL - Half-Life compiled model",
        .pakGroup = L"PAK - Half-Life/Quake package",
        .sprGroup = L"SPR - Half-Life sprite",
        .wadGroup = L"WAD - Half-Life texture package",
        .bspCheck = L"Associate ResGen with BSP (right-click menu)",
        .mdlCheck = L"Associate Pell's HLMV with MDL",
        .pakCheck = L"Associate PAK managers with PAK",
        .pakExplorer = L"Default program: PakExplorer",
        .pakScape = L"Default program: PakScape",
        .wally = L"Default program: Wally",
        .sprCheck = L"Associate SPRExplorer && spr_attrib with SPR",
        .wadCheck = L"Associate Wally && wad2bmp with WAD",
        .apply = L"Apply associations",
        .removeAll = L"Remove ALL associations",
        .setDataFailed = L"Failed to set data for '' of \"%1\": %2",
        .invalidDataType = L"Invalid data type for '' of \"%1\": its value is %2, not text (REG_SZ or REG_EXPAND_SZ)",
    },
    {
        .bspGroup = L"BSP - скомпільована карта Half-Life",
        .mdlGroup = L"MDL - скомпільована модель Half-Life",
        .pakGroup = L"PAK - пакет Half-Life/Quake",
        .sprGroup = L"SPR - спрайт Half-Life",
        .wadGroup = L"WAD - пакет текстур Half-Life",
        .bspCheck = L"Асоціювати ResGen з BSP (контекстне меню)",
        .mdlCheck = L"Асоціювати Pell's HLMV з MDL",
        .pakCheck = L"Асоціювати менеджери PAK з PAK",
        .pakExplorer = L"Типова програма: PakExplorer",
        .pakScape = L"Типова програма: PakScape",
        .wally = L"Типова програма: Wally",
        .sprCheck = L"Асоціювати SPRExplorer і spr_attrib з SPR",
        .wadCheck = L"Асоціювати Wally і wad2bmp з WAD",
        .apply = L"Застосувати асоціації",
        .removeAll = L"Видалити ВСІ асоціації",
        .setDataFailed = L"Не вдалося записати дані для '' ключа \"%1\": %2",
        .invalidDataType = L"Неприпустимий тип даних для '' ключа \"%1\": значення має тип %2, а не текстовий "
                           L"(REG_SZ або REG_EXPAND_SZ)",
    },
    {
        .bspGroup = L"BSP - скомпилированная карта Half-Life",
        .mdlGroup = L"MDL - скомпилированная модель Half-Life",
        .pakGroup = L"PAK - пакет Half-Life/Quake",
        .sprGroup = L"SPR - спрайт Half-Life",
        .wadGroup = L"WAD - пакет текстур Half-Life",
        .bspCheck = L"Ассоциировать ResGen с BSP (контекстное меню)",
        .mdlCheck = L"Ассоциировать Pell's HLMV с MDL",
        .pakCheck = L"Ассоциировать менеджеры PAK с PAK",
        .pakExplorer = L"Программа по умолчанию: PakExplorer",
        .pakScape = L"Программа по умолчанию: PakScape",
        .wally = L"Программа по умолчанию: Wally",
        .sprCheck = L"Ассоциировать SPRExplorer и spr_attrib с SPR",
        .wadCheck = L"Ассоциировать Wally и wad2bmp с WAD",
        .apply = L"Применить ассоциации",
        .removeAll = L"Удалить ВСЕ ассоциации",
        .setDataFailed = L"Не удалось записать данные для '' ключа \"%1\": %2",
        .invalidDataType = L"Недопустимый тип данных для '' ключа \"%1\": значение имеет тип %2, а не текстовый "
                           L"(REG_SZ или REG_EXPAND_SZ)",
    },
}};

}  // namespace assoc
