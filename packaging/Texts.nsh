; Every text of the setup's and the uninstaller's pages in the three languages
; of the suite. Ukrainian says "папка" for a folder, as Windows does.

!macro T NAME EN UK RU
  LangString ${NAME} ${LANG_ENGLISH} "${EN}"
  LangString ${NAME} ${LANG_UKRAINIAN} "${UK}"
  LangString ${NAME} ${LANG_RUSSIAN} "${RU}"
!macroend

; A built-in Ukrainian text that words a folder otherwise, or reads badly:
; the English and Russian ones stay as NSIS has them.
!macro UK NAME TEXT
  LangString ${NAME} ${LANG_UKRAINIAN} "${TEXT}"
!macroend

; ---- built-in texts that the pages show
!insertmacro T ^DirSubCaption ": Half-Life folder" ": Папка Half-Life" ": Папка Half-Life"
!insertmacro T ^UnDirSubCaption ": Folder" ": Папка" ": Папка"
!insertmacro T ^ConfirmSubCaption ": Confirmation" ": Підтвердження" ": Подтверждение"
!insertmacro T ^DirBrowseText "Choose the Half-Life folder, the one that holds hl.exe:" "Оберіть папку Half-Life, у якій лежить hl.exe:" "Выберите папку Half-Life, в которой лежит hl.exe:"
!insertmacro T ^UnDirBrowseText "Choose the folder:" "Оберіть папку:" "Выберите папку:"
!insertmacro T ^ClickInstall "Click Install to start." "Натисніть «Встановити», щоб почати." "Нажмите «Установить», чтобы начать."
!insertmacro T ^ClickUninstall "Click Uninstall to start." "Натисніть «Видалити», щоб почати." "Нажмите «Удалить», чтобы начать."
!insertmacro T ^UninstallBtn "&Uninstall" "&Видалити" "&Удалить"
!insertmacro T ^SpaceRequired "Space required: " "Потрібно місця: " "Требуется места: "
!insertmacro T ^SpaceAvailable "Space available: " "Вільно місця: " "Доступно места: "
!insertmacro T ^SetupCaption "Mirelka ${MIRELKA_VERSION} Setup" "Встановлення Mirelka ${MIRELKA_VERSION}" "Установка Mirelka ${MIRELKA_VERSION}"
!insertmacro T ^UninstallCaption "Uninstall Mirelka" "Видалення Mirelka" "Удаление Mirelka"

; ---- built-in texts of the details list, in Ukrainian
!insertmacro UK ^OutputFolder "Папка: "
!insertmacro UK ^CreateFolder "Створення папки: "
!insertmacro UK ^RemoveFolder "Видалення папки: "
!insertmacro UK ^Extract "Розпакування: "
!insertmacro UK ^ErrorWriting "Розпакування: не вдалося записати файл "
!insertmacro UK ^Delete "Видалення файлу: "
!insertmacro UK ^Skipped "Пропущено: "
!insertmacro UK ^Rename "Перейменування: "
!insertmacro UK ^RenameOnReboot "Перейменування після перезавантаження: "
!insertmacro UK ^DeleteOnReboot "Видалення після перезавантаження: "
!insertmacro UK ^CopyDetails "Копіювати подробиці в буфер обміну"
!insertmacro UK ^ErrorDecompressing "Не вдалося розпакувати дані: програму встановлення пошкоджено."
!insertmacro UK ^CreatedUninstaller "Створено програму видалення: "
!insertmacro UK ^DirText "Оберіть папку Half-Life, у якій лежить hl.exe."
!insertmacro UK ^UnDirText "Оберіть папку, з якої треба видалити Mirelka."
!insertmacro UK ^UninstallingText "Mirelka буде видалено з папки, вказаної нижче."
!insertmacro UK ^UninstallingSubText "Видалення з:"
!insertmacro UK ^DirSubText "Папка Half-Life"

; ---- setup
!insertmacro T WelcomeTitle "Mirelka ${MIRELKA_VERSION}" "Mirelka ${MIRELKA_VERSION}" "Mirelka ${MIRELKA_VERSION}"
!insertmacro T WelcomeText \
  "Mirelka is a set of small programs for Half-Life modders: a hub that starts your modding tools, and helpers that prepare the files those tools need.$\r$\n$\r$\nSetup puts it into your Half-Life folder. Half-Life itself is not changed.$\r$\n$\r$\nClick Next to continue." \
  "Mirelka — набір невеликих програм для авторів модів Half-Life: панель, що запускає ваші інструменти, і помічники, що готують для них файли.$\r$\n$\r$\nПрограма встановлення покладе її в папку Half-Life. Саму гру не буде змінено.$\r$\n$\r$\nНатисніть «Далі», щоб продовжити." \
  "Mirelka — набор небольших программ для авторов модов Half-Life: панель, которая запускает ваши инструменты, и помощники, которые готовят для них файлы.$\r$\n$\r$\nПрограмма установки положит её в папку Half-Life. Сама игра не изменится.$\r$\n$\r$\nНажмите «Далее», чтобы продолжить."
!insertmacro T LicenseTitle "Licence" "Ліцензія" "Лицензия"
!insertmacro T LicenseSubtitle "Mirelka is free software under the MIT License." "Mirelka — вільна програма за ліцензією MIT." "Mirelka — свободная программа по лицензии MIT."
!insertmacro T LicenseTop "The licence (in English):" "Текст ліцензії (англійською):" "Текст лицензии (на английском):"
!insertmacro T LicenseBottom "Click I Agree to continue." "Натисніть «Приймаю», щоб продовжити." "Нажмите «Принимаю», чтобы продолжить."
!insertmacro T LicenseButton "I &Agree" "&Приймаю" "&Принимаю"
!insertmacro T FolderTitle "Half-Life folder" "Папка Half-Life" "Папка Half-Life"
!insertmacro T FolderSubtitle "Where is your Half-Life?" "Де ваш Half-Life?" "Где ваш Half-Life?"
!insertmacro T FolderTop \
  "Choose the Half-Life folder, the one that holds hl.exe and valve. Velmar.exe goes into it, everything else into its SDK folder." \
  "Оберіть папку Half-Life, у якій лежать hl.exe і valve. Velmar.exe ляже в неї, усе інше — в її папку SDK." \
  "Выберите папку Half-Life, в которой лежат hl.exe и valve. Velmar.exe ляжет в неё, всё остальное — в её папку SDK."
!insertmacro T FolderNone \
  "Setup found no Half-Life: Steam is not installed, or none of its libraries holds Half-Life. Click Browse and choose the folder that holds hl.exe." \
  "Half-Life не знайдено: Steam не встановлено, або жодна з його бібліотек не містить Half-Life. Натисніть «Огляд» і оберіть папку, у якій лежить hl.exe." \
  "Half-Life не найден: Steam не установлен, или ни одна из его библиотек не содержит Half-Life. Нажмите «Обзор» и выберите папку, в которой лежит hl.exe."
!insertmacro T FolderCopies \
  "Installed copies of Mirelka (to upgrade one, copy its folder into the box below):" \
  "Встановлені копії Mirelka (щоб оновити одну з них, скопіюйте її папку в поле нижче):" \
  "Установленные копии Mirelka (чтобы обновить одну из них, скопируйте её папку в поле ниже):"
!insertmacro T FolderBox "Half-Life folder" "Папка Half-Life" "Папка Half-Life"
!insertmacro T InstallingTitle "Installing" "Встановлення" "Установка"
!insertmacro T InstallingSubtitle "Mirelka is being installed." "Mirelka встановлюється." "Mirelka устанавливается."
!insertmacro T InstalledTitle "Installed" "Встановлено" "Установлено"
!insertmacro T InstalledSubtitle "Mirelka is installed." "Mirelka встановлено." "Mirelka установлена."
!insertmacro T AbortedTitle "Stopped" "Зупинено" "Остановлено"
!insertmacro T AbortedSubtitle "Mirelka was not installed; nothing has been changed." "Mirelka не встановлено; нічого не змінено." "Mirelka не установлена; ничего не изменено."
!insertmacro T FinishTitle "Mirelka is installed" "Mirelka встановлено" "Mirelka установлена"
!insertmacro T FinishText \
  "Start it with Velmar.exe in your Half-Life folder or from the Start menu." \
  "Щоб запустити Mirelka, відкрийте Velmar.exe у папці Half-Life або знайдіть Mirelka в меню «Пуск»." \
  "Чтобы запустить Mirelka, откройте Velmar.exe в папке Half-Life или найдите Mirelka в меню «Пуск»."
!insertmacro T FinishButton "&Finish" "&Готово" "&Готово"
!insertmacro T FinishRun "&Start Mirelka" "&Запустити Mirelka" "&Запустить Mirelka"
!insertmacro T FinishReadme "Show the &read-me" "Показати &опис" "Показать &описание"
!insertmacro T ReadmeFile "Mirelka-README-en.txt" "Mirelka-README-uk.txt" "Mirelka-README-ru.txt"
!insertmacro T MenuReadme "Mirelka - read me" "Mirelka - опис" "Mirelka - описание"
!insertmacro T MenuUninstall "Uninstall Mirelka" "Видалити Mirelka" "Удалить Mirelka"
!insertmacro T ShortcutsFailed "Not every Start menu shortcut could be made in: " "Не всі ярлики меню «Пуск» вдалося створити в: " "Не все ярлыки меню «Пуск» удалось создать в: "
!insertmacro T AbortWarning "Stop installing Mirelka?" "Зупинити встановлення Mirelka?" "Прервать установку Mirelka?"
!insertmacro T NoHlExe \
  "There is no hl.exe in $INSTDIR, so it does not look like a Half-Life folder.$\r$\n$\r$\nInstall Mirelka there anyway?" \
  "У папці $INSTDIR немає hl.exe, тож вона не схожа на папку Half-Life.$\r$\n$\r$\nУсе одно встановити Mirelka туди?" \
  "В папке $INSTDIR нет hl.exe, поэтому она не похожа на папку Half-Life.$\r$\n$\r$\nВсё равно установить Mirelka туда?"
!insertmacro T DriveRoot \
  "$R0 is not a Half-Life folder. Choose the folder that holds hl.exe." \
  "$R0 — не папка Half-Life. Оберіть папку, у якій лежить hl.exe." \
  "$R0 — не папка Half-Life. Выберите папку, в которой лежит hl.exe."
!insertmacro T RootFolder \
  "$R0 is the root of a drive. Choose the Half-Life folder itself, the one that holds hl.exe: Mirelka goes into it and its SDK folder." \
  "$R0 — корінь диска. Оберіть саму папку Half-Life, у якій лежить hl.exe: Mirelka ляже в неї та в її папку SDK." \
  "$R0 — корень диска. Выберите саму папку Half-Life, в которой лежит hl.exe: Mirelka ляжет в неё и в её папку SDK."
!insertmacro T Downgrade \
  "Mirelka $R1 is installed in $INSTDIR, newer than this setup's ${MIRELKA_VERSION}.$\r$\n$\r$\nReplace it with the older version?" \
  "У папці $INSTDIR встановлено Mirelka $R1, новішу за версію ${MIRELKA_VERSION} цієї програми встановлення.$\r$\n$\r$\nЗамінити її старішою версією?" \
  "В папке $INSTDIR установлена Mirelka $R1, более новая, чем версия ${MIRELKA_VERSION} этой программы установки.$\r$\n$\r$\nЗаменить её более старой версией?"
!insertmacro T InUse \
  "These files in $INSTDIR are in use:$InUse$\r$\n$\r$\nClose the programs that use them (a Mirelka program, a viewer, an editor), then click Retry. Nothing has been changed yet." \
  "Ці файли в папці $INSTDIR зараз використовуються:$InUse$\r$\n$\r$\nЗакрийте програми, які їх використовують (програму Mirelka, переглядач, редактор), і натисніть «Повторити». Поки що нічого не змінено." \
  "Эти файлы в папке $INSTDIR сейчас используются:$InUse$\r$\n$\r$\nЗакройте программы, которые их используют (программу Mirelka, просмотрщик, редактор), и нажмите «Повторить». Пока ничего не изменено."
!insertmacro T TooLong \
  "The path of this folder is too long for Windows (its length: $R2): the paths of the Mirelka files in it would pass the limit of 259 characters.$\r$\n$\r$\nChoose a folder whose path has at most ${MIRELKA_MAX_FOLDER} characters." \
  "Шлях до цієї папки задовгий для Windows (довжина — $R2): шляхи файлів Mirelka в ній перевищили б межу в 259 символів.$\r$\n$\r$\nОберіть папку, шлях до якої має не більше ніж ${MIRELKA_MAX_FOLDER} символів." \
  "Путь к этой папке слишком длинный для Windows (длина — $R2): пути файлов Mirelka в ней превысили бы предел в 259 символов.$\r$\n$\r$\nВыберите папку, путь к которой не длиннее ${MIRELKA_MAX_FOLDER} символов."
!insertmacro T DeadEntries \
  "Mirelka is listed as installed in these folders, but they no longer hold it (moved or deleted):$Dead$\r$\n$\r$\nRemove these entries from Apps & features, with their Start menu shortcuts? No file is touched. (A copy you moved is uninstalled from its new folder, or upgraded by installing into it.)" \
  "Mirelka значиться встановленою в цих папках, але її там уже немає (папку переміщено або видалено):$Dead$\r$\n$\r$\nПрибрати ці записи з «Програм і компонентів» разом з їхніми ярликами в меню «Пуск»? Жодного файлу не буде змінено. (Переміщену копію можна видалити з її нової папки або оновити, встановивши Mirelka туди.)" \
  "Mirelka значится установленной в этих папках, но её там больше нет (папку переместили или удалили):$Dead$\r$\n$\r$\nУбрать эти записи из «Программ и компонентов» вместе с их ярлыками в меню «Пуск»? Ни один файл не изменится. (Перемещённую копию можно удалить из её новой папки или обновить, установив Mirelka туда.)"
!insertmacro T WriteFailed \
  "Setup could not write $INSTDIR\$Failed.$\r$\n$\r$\nEverything has been put back as it was; nothing has been changed." \
  "Не вдалося записати $INSTDIR\$Failed.$\r$\n$\r$\nУсе повернуто як було; нічого не змінено." \
  "Не удалось записать $INSTDIR\$Failed.$\r$\n$\r$\nВсё возвращено как было; ничего не изменено."
!insertmacro T KeptFile "Kept, as you changed it: " "Залишено, бо ви його змінили: " "Оставлен, так как вы его изменили: "
!insertmacro T ConfigMarked "SDK\SDKConfig.ini is kept as it is: it starts with a byte order mark, so the setup does not add the hub's language to it." "SDK\SDKConfig.ini залишено як є: він починається з позначки порядку байтів, тож програма встановлення не додає до нього мову панелі." "SDK\SDKConfig.ini оставлен как есть: он начинается с метки порядка байтов, поэтому программа установки не добавляет в него язык панели."
!insertmacro T ConfigZeroBytes "SDK\SDKConfig.ini is kept as it is: it holds zero bytes (UTF-16 saved without its byte order mark?), so the setup cannot add the hub's language to it. Save it as ANSI or with its mark, and choose the language in the hub's Language menu." "SDK\SDKConfig.ini залишено як є: у ньому є нульові байти (UTF-16 без позначки порядку байтів?), тож програма встановлення не може додати до нього мову панелі. Збережіть його як ANSI або з позначкою й оберіть мову в меню «Мова» панелі." "SDK\SDKConfig.ini оставлен как есть: в нём есть нулевые байты (UTF-16 без метки порядка байтов?), поэтому программа установки не может добавить в него язык панели. Сохраните его как ANSI или с меткой и выберите язык в меню «Язык» панели."

; ---- uninstaller
!insertmacro T UnConfirmTitle "Uninstall Mirelka" "Видалення Mirelka" "Удаление Mirelka"
!insertmacro T UnConfirmSubtitle "Half-Life itself stays." "Сам Half-Life залишиться." "Сам Half-Life останется."
!insertmacro T UnConfirmTop \
  "The Mirelka programs go from the Half-Life folder below. Half-Life stays, and so do your settings, the files you changed and every file that Mirelka did not install. Click Uninstall to start." \
  "Програми Mirelka буде прибрано з папки Half-Life, вказаної нижче. Half-Life залишиться, як і ваші налаштування, змінені вами файли та всі файли, яких не встановлювала Mirelka. Натисніть «Видалити», щоб почати." \
  "Программы Mirelka будут убраны из папки Half-Life, указанной ниже. Half-Life останется, как и ваши настройки, изменённые вами файлы и все файлы, которые не устанавливала Mirelka. Нажмите «Удалить», чтобы начать."
!insertmacro T UnConfirmLocation "Mirelka in:" "Mirelka в:" "Mirelka в:"
!insertmacro T UnRemovingTitle "Uninstalling" "Видалення" "Удаление"
!insertmacro T UnRemovingSubtitle "The Mirelka programs are being removed." "Програми Mirelka видаляються." "Программы Mirelka удаляются."
!insertmacro T UnRemovedTitle "Uninstalled" "Видалено" "Удалено"
!insertmacro T UnRemovedSubtitle "Mirelka is removed; Half-Life and your settings stay." "Mirelka видалено; Half-Life і ваші налаштування залишилися." "Mirelka удалена; Half-Life и ваши настройки остались."
!insertmacro T UnAbortedSubtitle "Mirelka was not removed completely." "Mirelka видалено не повністю." "Mirelka удалена не полностью."
!insertmacro T UnAbortWarning "Stop uninstalling Mirelka?" "Зупинити видалення Mirelka?" "Прервать удаление Mirelka?"
!insertmacro T NotInstalledHere \
  "Mirelka was not installed into $Root by this setup. Nothing has been removed." \
  "Mirelka не встановлювалася в $Root цією програмою. Нічого не видалено." \
  "Mirelka не устанавливалась в $Root этой программой. Ничего не удалено."
