#include "Texts.h"

#include "WebAddresses.h"

namespace hub {

// clang-format off
const std::array<MenuPlace, 8> kMenus{{
    {&TForm1::Menu0, nullptr, {L"File", L"Файл", L"Файл"}},
    {&TForm1::Menu00, &TForm1::Menu0, {L"Exit", L"Вихід", L"Выход"}, L"Alt+F4"},
    {&TForm1::Menu1, nullptr, {L"Language", L"Мова", L"Язык"}},
    {&TForm1::Lang0, &TForm1::Menu1, {L"English", L"Англійська", L"Английский"}, L"", true},
    {&TForm1::Lang1, &TForm1::Menu1, {L"Ukrainian", L"Українська", L"Украинский"}, L"", true},
    {&TForm1::Lang2, &TForm1::Menu1, {L"Russian", L"Російська", L"Русский"}, L"", true},
    {&TForm1::Menu2, nullptr, {L"User", L"Користувач", L"Пользователь"}},
    {&TForm1::Menu20, &TForm1::Menu2, {L"Change Nickname", L"Змінити псевдонім", L"Сменить псевдоним"}},
}};

// The inner coding groups and the help group keep their captions in every language.
const std::array<GroupPlace, 10> kGroups{{
    {&TForm1::MappingGroup, nullptr, L"Mapping", {8, 8, 281, 289}, {L"MAPPING", L"СТВОРЕННЯ КАРТ", L"КАРТОСТРОЙ"}},
    {&TForm1::CDGroup, nullptr, L"Compiling/Decompiling", {8, 304, 281, 97}, {L"COMPILING/DECOMPILING", L"КОМПІЛЯЦІЯ/ДЕКОМПІЛЯЦІЯ", L"КОМПИЛЯЦИЯ/ДЕКОМПИЛЯЦИЯ"}},
    {&TForm1::content, nullptr, L"Content Management", {8, 408, 281, 78}, {L"CONTENT MANAGEMENT", L"КЕРУВАННЯ ВМІСТОМ", L"УПРАВЛЕНИЕ СОДЕРЖИМЫМ"}},
    {&TForm1::MDLGroup, nullptr, L"Modeling", {8, 496, 281, 73}, {L"MODELING", L"МОДЕЛЮВАННЯ", L"МОДЕЛИРОВАНИЕ"}},
    {&TForm1::TexturingGroup, nullptr, L"Texturing", {8, 576, 281, 172}, {L"TEXTURING", L"ТЕКСТУРУВАННЯ", L"ТЕКСТУРИРОВАНИЕ"}},
    {&TForm1::Coding_Group, nullptr, L"Coding", {8, 755, 281, 233}, {L"CODING", L"ПРОГРАМУВАННЯ", L"ПРОГРАММИРОВАНИЕ"}},
    {&TForm1::Coding_spGroup, &TForm1::Coding_Group, L"Single Player", {8, 16, 265, 73}},
    {&TForm1::Coding_mpGroup, &TForm1::Coding_Group, L"MultiPlayer", {8, 96, 265, 73}},
    {&TForm1::CFGGroup, nullptr, L"Configuration", {8, 993, 281, 96}, {L"CONFIGURATION", L"КОНФІГУРАЦІЯ", L"КОНФИГУРАЦИЯ"}},
    {&TForm1::HLGroup, nullptr, L"Help && Links", {8, 1099, 281, 129}},
}};

// The launch table, in the order of the panels on screen: what each panel
// starts, and its hint and (coding panels only) caption in each language.
// The help panels have no hints.
const std::array<ToolPanel, 37> kToolPanels{{
    {&TForm1::Mapping_HAMMER, L"Mapping_HAMMER", L"Valve Hammer Editor 3.5", L"hammer.exe", L"", &TForm1::MappingGroup, 16, ToolAction::Launch, {L"Map editor", L"Хаммер", L"Грех не знать, что это такое"}},
    {&TForm1::Mapping_WORLDCRAFT, L"Mapping_WORLDCRAFT", L"WorldCraft 3.3", L"wc.exe", L"", &TForm1::MappingGroup, 40, ToolAction::Launch, {L"Map editor, like Hammer", L"Майже Хаммер", L"Почти Хаммер"}},
    {&TForm1::Mapping_BSPViewer, L"Mapping_BSPViewer", L"BSP Viewer (.NET)", L"BSPViewer\\BSPViewer.exe", L"BSPViewer\\", &TForm1::MappingGroup, 64, ToolAction::Launch, {L"BSP-maps viewer", L"Можна продивитися BSP'шку, не завантажуючи гру", L"Можно посмотреть BSP'шку без загрузки в игру"}},
    {&TForm1::Mapping_MAPViewer, L"Mapping_MAPViewer", L"MAP Viewer (.NET)", L"MAPViewer.exe", L"", &TForm1::MappingGroup, 88, ToolAction::Launch, {L"MAP-files viewer", L"Переглядач MAP-файлів", L"Просмотровщик MAP-файлов"}},
    {&TForm1::Mapping_Crafty, L"Mapping_Crafty", L"Crafty (.NET)", L"crafty\\Crafty.exe", L"crafty\\", &TForm1::MappingGroup, 112, ToolAction::Launch, {L"Complex mapping program", L"Комплексна програма для створення карт", L"Комплексная программа для создания карт"}},
    {&TForm1::Mapping_Strathen, L"Mapping_Strathen", L"Strathen", L"Strathen.exe", L"", &TForm1::MappingGroup, 136, ToolAction::Launch, {L"Work with BSP-files without decompiling", L"Працюємо з BSP без декомпіляції", L"Работаем с BSP без декомпиляции"}},
    {&TForm1::Mapping_LeakMarker, L"Mapping_LeakMarker", L"Leak Marker", L"LeakMarker01.exe", L"", &TForm1::MappingGroup, 160, ToolAction::Launch, {L"MAP Leak Marker", L"Допоможе в пошуку дірок на карті", L"Поможет отыскать дыру на Вашей карте"}},
    {&TForm1::Mapping_GenSurf, L"Mapping_GenSurf", L"Gen Surf", L"gensurf.exe", L"", &TForm1::MappingGroup, 184, ToolAction::Launch, {L"Nature surface generator", L"Формуємо нерівні поверхні", L"Создаём неровные поверхности"}},
    {&TForm1::Mapping_TerraGen, L"Mapping_TerraGen", L"Terrain Generator (.NET)", L"TerrainGenerator.exe", L"", &TForm1::MappingGroup, 208, ToolAction::Launch, {L"Nature terrain generator", L"Створюємо природні ландшафти", L"Формируем природный ландшафт"}},
    {&TForm1::Mapping_RESGEN, L"Mapping_RESGEN", L"Dorvik", L"Dorvik.exe", L"", &TForm1::MappingGroup, 232, ToolAction::Launch, {L"RES-file Generator", L"Автоматично формує RES", L"Автоматически формирует RES"}},
    {&TForm1::Mapping_TBLux, L"Mapping_TBLux", L"Tool Box Lux", L"TBLux.exe", L"", &TForm1::MappingGroup, 256, ToolAction::RadEditor, {L"RAD-file editor", L"Допоможе редагувати RAD-файл", L"Поможет редактировать RAD-файл"}},
    {&TForm1::CD_Batch, L"CD_Batch", L"Batch Compiler (.NET)", L"Batch Compiler\\Batch Compiler.exe", L"Batch Compiler\\", &TForm1::CDGroup, 16, ToolAction::Launch, {L"Map batch compilation program", L"Програма для пакетної компіляції карт", L"Программа для пакетной компиляции карт"}},
    {&TForm1::CD_BSP2MAP, L"CD_BSP2MAP", L"Bsp2Map", L"BSP_MAP.EXE", L"", &TForm1::CDGroup, 40, ToolAction::Launch, {L"BSP to MAP decompiler", L"Декомпілятор BSP в MAP", L"Декомпилятор BSP в MAP"}},
    {&TForm1::CD_WinBSP, L"CD_WinBSP", L"Win BSP C", L"winbspc.exe", L"", &TForm1::CDGroup, 64, ToolAction::Launch, {L"BSP to MAP decompiler", L"Декомпілятор BSP в MAP", L"Декомпилятор BSP в MAP"}},
    {&TForm1::content_PakExpl, L"content_PakExpl", L"PAK Explorer", L"PakExpl.exe", L"", &TForm1::content, 16, ToolAction::PakExplorer, {L"Supported formats: PAK", L"Підтримує PAK", L"Поддерживает PAK"}},
    {&TForm1::content_PakScape, L"content_PakScape", L"PAK Scape", L"PakScape.exe", L"", &TForm1::content, 40, ToolAction::Launch, {L"Supported formats: PAK, PK3, VOL, ZIP", L"Підтримує PAK, PK3, VOL, ZIP", L"Поддерживает PAK, PK3, VOL, ZIP"}},
    {&TForm1::MDL_HLMV, L"MDL_HLMV", L"Half-Life Model Viewer", L"hlmv.exe", L"", &TForm1::MDLGroup, 16, ToolAction::Launch, {L"View, compile, decompile, texture management", L"Перегляд, компіляція, декомпіляція, текстури моделі", L"Просмотр, компиляция, декомпиляция, текстуры модели"}},
    {&TForm1::MDL_GUISMDL, L"MDL_GUISMDL", L"GUI Studio MDL", L"guistudiomdl.exe", L"", &TForm1::MDLGroup, 40, ToolAction::Launch, {L"GUI model compiler", L"Зручний компілятор моделей", L"Удобный компилятор моделей"}},
    {&TForm1::Texturing_AutoSeamer, L"Texturing_AutoSeamer", L"Auto Seamer", L"Auto Seamer.exe", L"", &TForm1::TexturingGroup, 16, ToolAction::Launch, {L"Texture tiler", L"Тайлінг текстур", L"Тайлинг текстур"}},
    {&TForm1::Texturing_qlumpy, L"Texturing_qlumpy", L"QLumpy", L"Pelsant.exe", L"", &TForm1::TexturingGroup, 40, ToolAction::Launch, {L"If you wish to create cached.wad...", L"Якщо треба створити cached.wad...", L"Если нужно создать cached.wad..."}},
    {&TForm1::Texturing_Kestov, L"Texturing_Kestov", L"Kestov", L"Kestov.exe", L"", &TForm1::TexturingGroup, 64, ToolAction::Launch, {L"Edit sprite attributes", L"Поміняти атрибути спрайта?", L"Нужно быстро изменить атрибуты спрайта?"}},
    {&TForm1::Texturing_sprexplorer, L"Texturing_sprexplorer", L"Sprite Explorer", L"SprExplorer.exe", L"", &TForm1::TexturingGroup, 88, ToolAction::Launch, {L"Create and edit sprites", L"Створення, редагування спрайтів", L"Создание, редактирование спрайтов"}},
    {&TForm1::Texturing_Wally, L"Texturing_Wally", L"Wally", L"Wally.exe", L"", &TForm1::TexturingGroup, 112, ToolAction::Launch, {L"Wally - Game texture editor", L"Редактор ігрових текстур\rТакож підтримує PAK", L"Редактор игровых текстур\rТакже поддерживает PAK"}},
    {&TForm1::Texturing_wintextract, L"Texturing_wintextract", L"Win Textract", L"wintextract.exe", L"", &TForm1::TexturingGroup, 136, ToolAction::Launch, {L"Extract embedded textures to WAD", L"Дістає упаковані в BSP текстури", L"Достанет упакованные в BSP текстуры"}},
    {&TForm1::codingsp_hl, L"codingsp_hl", L"Compile hl.dll", L"src\\sp_hl_dll.bat", L"src\\", &TForm1::Coding_spGroup, 16, ToolAction::Launch, {L"Compile Half-Life singleplayer server library", L"Компіляція серверної бібліотеки Half-Life для одиночної гри", L"Компилировать серверную библиотеку Half-Life для одиночной игры"}, {L"Compile hl.dll", L"Компіляція hl.dll", L"Компилировать hl.dll"}},
    {&TForm1::codingsp_cl, L"codingsp_cl", L"Compile client.dll", L"src\\sp_cl_dll.bat", L"src\\", &TForm1::Coding_spGroup, 40, ToolAction::Launch, {L"Compile Half-Life singleplayer client library", L"Компіляція клієнтської бібліотеки Half-Life для одиночної гри", L"Компилировать клиентскую библиотеку Half-Life для одиночной игры"}, {L"Compile client.dll", L"Компіляція client.dll", L"Компилировать client.dll"}},
    {&TForm1::codingmp_hl, L"codingmp_hl", L"Compile mp.dll", L"src\\mp_hl_dll.bat", L"src\\", &TForm1::Coding_mpGroup, 16, ToolAction::Launch, {L"Compile Half-Life multiplayer server library", L"Компіляція серверної бібліотеки Half-Life для багатокористувацької гри", L"Компилировать серверную библиотеку Half-Life для сетевой игры"}, {L"Compile mp.dll", L"Компіляція mp.dll", L"Компилировать mp.dll"}},
    {&TForm1::codingmp_cl, L"codingmp_cl", L"Compile client.dll", L"src\\mp_cl_dll.bat", L"src\\", &TForm1::Coding_mpGroup, 40, ToolAction::Launch, {L"Compile Half-Life multiplayer client library", L"Компіляція клієнтської бібліотеки Half-Life для багатокористувацької гри", L"Компилировать клиентскую библиотеку Half-Life для сетевой игры"}, {L"Compile client.dll", L"Компіляція client.dll", L"Компилировать client.dll"}},
    // The folder itself: the shell opens it in its file browser.
    {&TForm1::coding_folder, L"coding_folder", L"Folder of source", L"src\\", L"src\\", &TForm1::Coding_Group, 176, ToolAction::Launch, {L"Go to source code folder", L"Перейти в папку з вихідним кодом", L"Перейти в папку с исходным кодом"}, {L"Source code folder", L"Папка з вихідним кодом", L"Папка с исходным кодом"}},
    {&TForm1::coding_srcres, L"coding_srcres", L"Restore", L"src_restore.bat", L"", &TForm1::Coding_Group, 200, ToolAction::Launch, {L"Restore original sources", L"Відновити оригінальний вихідний код", L"Восстановить оригинальный исходный код"}, {L"Restore sources", L"Відновити вихідний код", L"Восстановить исходный код"}},
    {&TForm1::Cfg_Game, L"Cfg_Game", L"Hammer/WC Cartovex", L"Cartovex.exe", L"", &TForm1::CFGGroup, 16, ToolAction::Launch, {L"Edit game configurations", L"Редагування ігрових конфігурацій", L"Редактирует игровые конфигурации"}},
    {&TForm1::Cfg_Assign, L"Cfg_Assign", L"SDK Sumbrel", L"Sumbrel.exe", L"", &TForm1::CFGGroup, 40, ToolAction::Launch, {L"Associate files with SDK", L"Пов'яже SDK з файлами", L"Связывает SDK с файлами"}},
    {&TForm1::Cfg_Yarlen, L"Cfg_Yarlen", L"Reset Path Configurations", L"Yarlen.exe", L"", &TForm1::CFGGroup, 64, ToolAction::Launch, {L"Set the stored paths to the current SDK location", L"Перенастроїть шляхи під поточне розташування SDK", L"Перенастроит пути под текущее расположение SDK"}},
    {&TForm1::HL_NET, L"HL_NET", L"Microsoft .NET FrameWork 3.0 x86", kNetFramework30x86, nullptr, &TForm1::HLGroup, 16, ToolAction::WebPage},
    {&TForm1::HL_NET64, L"HL_NET64", L"Microsoft .NET FrameWork 3.0 x64", kNetFramework30x64, nullptr, &TForm1::HLGroup, 40, ToolAction::WebPage},
    {&TForm1::orvlink, L"orvlink", kCommunityArchive, L"Orbek!\\index.htm", L"Orbek!\\", &TForm1::HLGroup, 72, ToolAction::Launch},
    {&TForm1::HL_ZHLT, L"HL_ZHLT", L"ZHLT Help", L"tools\\documentation.html", L"tools\\", &TForm1::HLGroup, 96, ToolAction::Launch},
}};
// clang-format on

const common::LanguageTable<LanguageTexts> kLanguageTexts{{
    {
        .nicknameCaption = L"User Nickname",
        .nicknamePrompt = L"Enter nickname here:",
        .notInstalled = L"Not installed: expects %1 in %2",
        .cannotSetData = L"Failed to set data for '%1'",
        .nicknameNotWhole = L"The nickname was not saved: [User] Nickname in \"%1\" would not read back as typed. "
                            L"A nickname has at most %2 characters, no space at either end and no quotation "
                            L"marks around it",
    },
    {
        .nicknameCaption = L"Псевдонім користувача",
        .nicknamePrompt = L"Введіть псевдонім:",
        .notInstalled = L"Не встановлено: очікується %1 у %2",
        .cannotSetData = L"Не вдалося записати дані для '%1'",
        .nicknameNotWhole = L"Нік не збережено: [User] Nickname у \"%1\" не прочитався б таким, яким його "
                            L"введено. Нік має не більше %2 символів, не починається й не закінчується пробілом "
                            L"і не береться в лапки",
    },
    {
        .nicknameCaption = L"Псевдоним пользователя",
        .nicknamePrompt = L"Введите псевдоним:",
        .notInstalled = L"Не установлено: ожидается %1 в %2",
        .cannotSetData = L"Не удалось записать данные для '%1'",
        .nicknameNotWhole = L"Имя не сохранено: [User] Nickname в \"%1\" не прочиталось бы таким, каким его "
                            L"ввели. Имя содержит не больше %2 символов, не начинается и не заканчивается "
                            L"пробелом и не берётся в кавычки",
    },
}};

}  // namespace hub
