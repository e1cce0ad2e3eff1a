; Mirelka setup: installs the suite into a Half-Life folder (Velmar.exe in the
; folder, everything else in its SDK folder), upgrades it without touching the
; user's files, and removes exactly what it installed. Built by
; packaging/make-setup.sh, which hands over:
;   SOURCE  the source tree          LISTS   the folder of Files.nsh,
;   OUTDIR  where the setup goes             Mirelka-installed.txt and the
;   MIRELKA_VERSION, MIRELKA_VERSION4        uninstaller's starter (Uninstall.nsi)
; Exit codes (setup and SDK\Mirelka-uninstall.exe alike):
;   0 done, 1 cancelled, 2 no Half-Life folder: none named or found, or the
;   folder holds no hl.exe (setup /S), or not installed into by this setup
;   (uninstaller), 3 a file to replace or remove is in use, 4 a /D that was
;   not taken as given or names a drive's root, 5 a newer version is
;   installed there (setup /S without /DOWNGRADE), 6 several copies and none
;   in Steam's Half-Life: /D must name one (setup /S), 7 the folder's path
;   is too long for the files, 8 a file could not be written and everything
;   was put back.
; In every case but 0 nothing has been changed.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include TextFunc.nsh

!define UNINST_ROOT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
; The key of a setup before keys were made per folder.
!define LEGACY_KEY "${UNINST_ROOT}\Mirelka"
!define UNINSTALLER "Mirelka-uninstall.exe"
; The uninstaller proper; Mirelka-uninstall.exe runs a copy of it and waits.
!define UNINSTALLER_CORE "Mirelka-uninstall.dat"
!define MARKER "Mirelka-installed.txt"
!define MENU "$SMPROGRAMS\Mirelka"

Name "Mirelka ${MIRELKA_VERSION}"
OutFile "${OUTDIR}/Mirelka-${MIRELKA_VERSION}-setup.exe"
BrandingText "Mirelka ${MIRELKA_VERSION}"

VIProductVersion "${MIRELKA_VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Mirelka"
VIAddVersionKey /LANG=1033 "CompanyName" "Orvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Mirelka ${MIRELKA_VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 Orvane and Mirelka contributors, MIT License"

!define MUI_ICON "${SOURCE}/starter/Velmar.ico"
!define MUI_UNICON "${SOURCE}/starter/Velmar.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SOURCE}/packaging/wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SOURCE}/packaging/wizard.bmp"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "$(AbortWarning)"
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT "$(UnAbortWarning)"

Var DirText      ; the folder page's words: what to choose, other copies
Var KeyName      ; the name of this copy's Uninstall key (below UNINST_ROOT)
Var Key          ; the whole key
Var InUse        ; the files in use, one a line
Var Root         ; uninstaller: the game folder
Var Copies       ; the folders that hold an installed copy, one a line
Var CopyCount    ; how many
Var FirstCopy    ; the first of them
Var SteamCopy    ; the one in Steam's Half-Life folder, or ""
Var SteamGame    ; Steam's Half-Life folder, or ""
Var Dead         ; the folders of entries whose copy is gone, one a line
Var Usable       ; IsUsableFolder's answer
Var Failed       ; the first file that could not be written, or ""
Var Touched      ; the list of the files written (see Replace.nsh)
Var Spare        ; the name the last file set aside has now
Var Replacing    ; 1 while files are being replaced (see Replace.nsh)
Var ConfigHash   ; the hash of the SDKConfig.ini the setup made, or ""
Var CopyId       ; this copy's id (see COPY_LINE)

!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_PAGE_CUSTOMFUNCTION_PRE WelcomePre
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "$(LicenseTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenseSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenseTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(LicenseButton)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE"
!define MUI_PAGE_HEADER_TEXT "$(FolderTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(FolderSubtitle)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$DirText"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(FolderBox)"
!define MUI_PAGE_CUSTOMFUNCTION_PRE DirectoryPre
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
; The leave function reads the folder as typed and says what is wrong with
; it, where NSIS would only grey out Install.
!define MUI_DIRECTORYPAGE_VERIFYONLEAVE
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_TEXT "$(InstallingTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(InstallingSubtitle)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(InstalledTitle)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(InstalledSubtitle)"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "$(AbortedTitle)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(AbortedSubtitle)"
!insertmacro MUI_PAGE_INSTFILES
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT  ; the page leaves these defined
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_BUTTON "$(FinishButton)"
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(FinishRun)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartMirelka
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(ReadmeFile)"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(FinishReadme)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "$(UnConfirmTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(UnConfirmSubtitle)"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UnConfirmTop)"
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "$(UnConfirmLocation)"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "$(UnRemovingTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(UnRemovingSubtitle)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(UnRemovedTitle)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(UnRemovedSubtitle)"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "$(AbortedTitle)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(UnAbortedSubtitle)"
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_RESERVEFILE_LANGDLL

!include "${LISTS}/Files.nsh"
; Every path the copy has stays within Windows' limit of 259 characters.
!define /math MIRELKA_MAX_FOLDER 259 - ${MIRELKA_LONGEST}
!include "${SOURCE}/packaging/Texts.nsh"
!include "${SOURCE}/packaging/Shared.nsh"
!insertmacro MirelkaSharedFunctions ""
!insertmacro MirelkaSharedFunctions "un."
!include "${SOURCE}/packaging/Steam.nsh"
!include "${SOURCE}/packaging/Replace.nsh"
!include "${SOURCE}/packaging/HubLanguage.nsh"

; ---------------------------------------------------------------- install

; $R0 a folder -> $Usable = 1 when it can be a game folder: "X:\name..." or
; "\\server\share\...", no quote in it, not a drive's root.
Function IsUsableFolder
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $Usable 0
  StrCpy $R1 $R0 1 1
  StrCpy $R2 $R0 1 2
  StrCpy $R3 $R0 2
  StrLen $R4 $R0
  ${If} $R1 == ":"
  ${AndIf} $R2 == "\"
  ${AndIf} $R4 > 3
    StrCpy $Usable 1
  ${ElseIf} $R3 == "\\"
  ${AndIf} $R4 > 4
    StrCpy $Usable 1
  ${EndIf}
  StrCpy $R2 0
  ${Do}
    StrCpy $R1 $R0 1 $R2
    ${If} $R1 == '"'
      StrCpy $Usable 0
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${LoopUntil} $R1 == ""
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R1 = 1 when the longest path the copy will have below $INSTDIR stays
; within Windows' limit (Velmar, the programs and the uninstaller could
; not open one beyond it); $R2 the folder's length.
Function FitsPathLimit
  StrLen $R2 $INSTDIR
  ${If} $R2 > ${MIRELKA_MAX_FOLDER}
    StrCpy $R1 0
  ${Else}
    StrCpy $R1 1
  ${EndIf}
FunctionEnd

; $R0 an entry -> $R1 its folder and $R2 = 1 when that folder still holds
; its copy and can be a game folder.
Function CopyState
  Call EntryState
  ${If} $R2 = 1
    Push $R0
    StrCpy $R0 $R1
    Call IsUsableFolder
    StrCpy $R2 $Usable
    Pop $R0
  ${EndIf}
FunctionEnd

; Every entry of an installed copy: $Copies, $CopyCount, $FirstCopy and
; $SteamCopy tell the copies whose folder still holds them, $Dead the
; entries whose copy is gone (the folder moved or was deleted).
Function FindInstalledCopies
  StrCpy $Copies ""
  StrCpy $CopyCount 0
  StrCpy $FirstCopy ""
  StrCpy $SteamCopy ""
  StrCpy $Dead ""
  StrCpy $R7 0
  ${Do}
    EnumRegKey $R6 HKLM "${UNINST_ROOT}" $R7
    ${If} $R6 == ""
      ${Break}
    ${EndIf}
    IntOp $R7 $R7 + 1
    StrCpy $R5 $R6 8
    ${If} $R6 == "Mirelka"
    ${OrIf} $R5 == "Mirelka-"
      StrCpy $R0 $R6
      Call CopyState
      ${If} $R2 = 1
        StrCpy $Copies "$Copies$R1$\r$\n"
        IntOp $CopyCount $CopyCount + 1
        ${If} $FirstCopy == ""
          StrCpy $FirstCopy $R1
        ${EndIf}
        ${If} $R1 == $SteamGame
          StrCpy $SteamCopy $R1
        ${EndIf}
      ${Else}
        ${If} $R1 == ""
          ReadRegStr $R1 HKLM "${UNINST_ROOT}\$R6" "DisplayName"
        ${EndIf}
        StrCpy $Dead "$Dead$\r$\n    $R1"
      ${EndIf}
    ${EndIf}
  ${Loop}
FunctionEnd

; Removes the entries whose copy is gone, with their Start menu shortcuts.
Function RemoveDeadEntries
  StrCpy $R7 0
  ${Do}
    EnumRegKey $R6 HKLM "${UNINST_ROOT}" $R7
    ${If} $R6 == ""
      ${Break}
    ${EndIf}
    StrCpy $R5 $R6 8
    StrCpy $R2 1
    ${If} $R6 == "Mirelka"
    ${OrIf} $R5 == "Mirelka-"
      StrCpy $R0 $R6
      Call CopyState
      ${If} $R2 = 0
        Call RemoveEntry
      ${EndIf}
    ${EndIf}
    ${If} $R2 = 1  ; a removed key moves the next one to its index
      IntOp $R7 $R7 + 1
    ${EndIf}
  ${Loop}
  StrCpy $Dead ""
FunctionEnd

; $R0 = 1 when the command line holds "/D=" anywhere (any letter case), $R1
; then the folder after it as typed (to the end of the line, as /D takes
; it). The process's own command line: NSIS removes a /D it took from
; $CMDLINE, also one whose folder it then refused (a drive's root), and
; drops the "/" separators from the folder it takes.
Function HasDirOption
  System::Call 'kernel32::GetCommandLineW() w .R1'
  StrCpy $R0 0
  StrCpy $R2 0
  ${Do}
    StrCpy $R3 $R1 3 $R2
    ${If} $R3 == ""
      ${Break}
    ${EndIf}
    ${If} $R3 == "/D="
      StrCpy $R0 1
      IntOp $R2 $R2 + 3
      StrCpy $R1 $R1 "" $R2
      ${Break}
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
FunctionEnd

; $R0 -> $R0 without the blanks at either end.
Function TrimBlanks
  Push $R1
  ${Do}
    StrCpy $R1 $R0 1
    ${If} $R1 != " "
      ${Break}
    ${EndIf}
    StrCpy $R0 $R0 "" 1
  ${Loop}
  ${Do}
    StrCpy $R1 $R0 1 -1
    ${If} $R1 != " "
      ${Break}
    ${EndIf}
    StrCpy $R0 $R0 -1
  ${Loop}
  Pop $R1
FunctionEnd

; $R0 a folder as a user types or pastes it -> $R0 without what no folder
; name holds: blanks around it, the quotes of Explorer's "Copy as path",
; the "\\?\" of a long-path spelling; "/" separates as "\" does.
Function CleanTyped
  Push $R1
  Push $R2
  Call TrimBlanks
  StrCpy $R1 $R0 1
  StrCpy $R2 $R0 1 -1
  ${If} $R1 == '"'
  ${AndIf} $R2 == '"'
    StrCpy $R0 $R0 -1 1
    Call TrimBlanks
  ${EndIf}
  ${WordReplace} $R0 "/" "\" "+" $R0
  StrCpy $R1 $R0 8
  StrCpy $R2 $R0 4
  ${If} $R1 == "\\?\UNC\"
    StrCpy $R0 $R0 "" 8
    StrCpy $R0 "\\$R0"
  ${ElseIf} $R2 == "\\?\"
    StrCpy $R0 $R0 "" 4
  ${EndIf}
  Pop $R2
  Pop $R1
FunctionEnd

; An older version over a newer one: interactive, the user's choice after a
; warning; silent, only with /DOWNGRADE (else exit code 5). A copy moved
; here knows its version by the entry its list names.
Function CheckDowngrade
  StrCpy $R0 $INSTDIR
  Call KeyOfFolder
  ReadRegStr $R1 HKLM "${UNINST_ROOT}\$R0" "DisplayVersion"
  ${If} $R1 == ""
    StrCpy $R1 "$INSTDIR\SDK\${MARKER}"
    Call MarkerEntry
    StrCpy $R1 ""
    ${If} $R3 != ""
      ReadRegStr $R1 HKLM "${UNINST_ROOT}\$R3" "DisplayVersion"
    ${EndIf}
  ${EndIf}
  ${If} $R1 == ""  ; a moved copy whose entry went
    StrCpy $R1 "$INSTDIR\SDK\${MARKER}"
    Push "${VERSION_LINE}"
    Call MarkerValue
    StrCpy $R1 $R3
  ${EndIf}
  ${If} $R1 != ""
    ${VersionCompare} "${MIRELKA_VERSION}" $R1 $R2
    ${If} $R2 = 2
      ${If} ${Silent}
        ${GetParameters} $R3
        ClearErrors
        ${GetOptions} $R3 "/DOWNGRADE" $R4
        ${If} ${Errors}
          SetErrorLevel 5
          Quit
        ${EndIf}
      ${Else}
        MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(Downgrade)" IDYES +2
        Abort
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  ; Taken before anything else sets it: a /D that NSIS understood.
  StrCpy $R9 $INSTDIR
  StrCpy $INSTDIR ""
  ${IfNot} ${Silent}
    ; Every language in the chooser, whatever the system's code page.
    LangDLL::LangDialog "Mirelka" "Language / Мова / Язык" A ${MUI_LANGDLL_LANGUAGES} ""
    Pop $LANGUAGE
    ${If} $LANGUAGE == "cancel"
      SetErrorLevel 1
      Quit
    ${EndIf}
  ${EndIf}
  Call HasDirOption
  ${If} $R0 = 1
    StrCpy $R9 $R1
  ${EndIf}
  ${If} ${Silent}
  ${AndIf} $R0 = 1
    StrCpy $R0 $R9
    Call CleanTyped
    Call IsUsableFolder
    ${If} $Usable = 1
      Call Normalise
      Call IsUsableFolder
    ${EndIf}
    ${If} $Usable = 0
      SetErrorLevel 4
      Quit
    ${EndIf}
    StrCpy $INSTDIR $R0
  ${ElseIf} $R9 != ""
    StrCpy $R0 $R9
    Call CleanTyped
    Call Normalise
    StrCpy $INSTDIR $R0
  ${EndIf}
  Call FindHalfLife
  Call FindInstalledCopies
  ; Without a folder named: the one copy; of several, the one in Steam's
  ; Half-Life (a silent setup refuses to pick any other); else Steam's.
  ${If} $INSTDIR == ""
    ${If} $CopyCount = 1
      StrCpy $INSTDIR $FirstCopy
    ${ElseIf} $CopyCount > 1
      ${If} $SteamCopy != ""
        StrCpy $INSTDIR $SteamCopy
      ${ElseIf} ${Silent}
        SetErrorLevel 6
        Quit
      ${Else}
        StrCpy $INSTDIR $FirstCopy
      ${EndIf}
    ${Else}
      StrCpy $INSTDIR $SteamGame
    ${EndIf}
  ${EndIf}
  ${If} ${Silent}
    ; Nobody can confirm a folder without hl.exe in a silent install.
    ${If} $INSTDIR == ""
    ${OrIfNot} ${FileExists} "$INSTDIR\hl.exe"
      SetErrorLevel 2
      Quit
    ${EndIf}
    Call FitsPathLimit
    ${If} $R1 = 0
      SetErrorLevel 7
      Quit
    ${EndIf}
    Call CheckDowngrade
  ${EndIf}
FunctionEnd

; The question about entries whose copy is gone, once, in the chosen
; language (which .onInit cannot use yet).
Function WelcomePre
  ${If} $Dead != ""
    MessageBox MB_YESNO|MB_ICONQUESTION "$(DeadEntries)" IDNO +2
    Call RemoveDeadEntries
    StrCpy $Dead ""
  ${EndIf}
FunctionEnd

; The folder page's words, in the chosen language (which .onInit cannot use yet).
Function DirectoryPre
  ${If} $INSTDIR == ""
    StrCpy $DirText "$(FolderNone)"
  ${Else}
    StrCpy $DirText "$(FolderTop)"
  ${EndIf}
  ${If} $Copies != ""
    StrCpy $DirText "$DirText$\r$\n$(FolderCopies)"
  ${EndIf}
FunctionEnd

; $R0 a page, $R1 a control's id -> $R2 the control, $R3 its left, $R4 its
; top, $R6 its right, $R5 its bottom, in the page's pixels.
Function ControlPlace
  GetDlgItem $R2 $R0 $R1
  System::Call '*(i 0, i 0, i 0, i 0) p .R9'
  System::Call 'user32::GetWindowRect(p R2, p R9)'
  System::Call 'user32::MapWindowPoints(p 0, p R0, p R9, i 2)'
  System::Call '*$R9(i .R3, i .R4, i .R6, i .R5)'
  System::Free $R9
FunctionEnd

; The installed copies in a read-only box of their own between the words
; and the folder box: every copy with its whole path, scrolled when they
; do not fit (control 1300, which checks read). The space texts give way:
; the folder box moves down into their place.
Function DirectoryShow
  ${If} $Copies == ""
    Return
  ${EndIf}
  FindWindow $R0 "#32770" "" $HWNDPARENT
  StrCpy $R1 1024  ; space available, the lowest line
  Call ControlPlace
  StrCpy $R8 $R5
  ShowWindow $R2 ${SW_HIDE}
  GetDlgItem $R2 $R0 1023
  ShowWindow $R2 ${SW_HIDE}
  StrCpy $R1 1020  ; the folder box
  Call ControlPlace
  IntOp $R8 $R8 - $R5
  IntOp $R7 $R4 + $R8  ; the folder box's new top
  IntOp $R6 $R6 - $R3
  Push $R6  ; the folder box's width: the box's too
  ${ForEach} $R1 1019 1020 + 1
    Call ControlPlace
    IntOp $R4 $R4 + $R8
    System::Call 'user32::SetWindowPos(p R2, p 0, i R3, i R4, i 0, i 0, i 0x15)'
  ${Next}
  StrCpy $R1 1001  ; Browse
  Call ControlPlace
  IntOp $R4 $R4 + $R8
  System::Call 'user32::SetWindowPos(p R2, p 0, i R3, i R4, i 0, i 0, i 0x15)'
  ; Three lines of words (8 dialog units each), the box below them down to
  ; 4 units above the folder box.
  StrCpy $R1 1006
  Call ControlPlace
  System::Call '*(i 0, i 26, i 0, i 4) p .R6'
  System::Call 'user32::MapDialogRect(p R0, p R6)'
  System::Call '*$R6(i, i .R8, i, i .R9)'
  System::Free $R6
  Pop $R5
  System::Call 'user32::SetWindowPos(p R2, p 0, i 0, i 0, i R5, i R8, i 0x16)'
  IntOp $R4 $R4 + $R8  ; the box's top
  IntOp $R7 $R7 - $R9
  IntOp $R7 $R7 - $R4  ; its height
  StrCpy $R9 $Copies -2
  System::Call 'user32::CreateWindowExW(i 0x200, w "EDIT", w R9, i 0x503108C4, i R3, i R4, i R5, i R7, p R0, p 1300, p 0, p 0) p .R9'
  SendMessage $R2 ${WM_GETFONT} 0 0 $R1
  SendMessage $R9 ${WM_SETFONT} $R1 1
FunctionEnd

; The folder as typed (NSIS would drop its "/" and refuse its quotes), in
; its one spelling, which the box then shows too.
Function DirectoryLeave
  FindWindow $R1 "#32770" "" $HWNDPARENT
  GetDlgItem $R1 $R1 1019
  System::Call 'user32::GetWindowTextW(p R1, w .R0, i ${NSIS_MAX_STRLEN})'
  Push $R1
  Call CleanTyped
  Call IsUsableFolder
  ${If} $Usable = 1
    Call Normalise
    Call IsUsableFolder
  ${EndIf}
  Pop $R1
  ${If} $Usable = 0
    StrLen $R2 $R0
    StrCpy $R3 $R0 1 1
    ${If} $R3 == ":"
    ${AndIf} $R2 <= 3
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(RootFolder)"
    ${Else}
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(DriveRoot)"
    ${EndIf}
    Abort
  ${EndIf}
  SendMessage $R1 ${WM_SETTEXT} 0 "STR:$R0"
  StrCpy $INSTDIR $R0
  Call FitsPathLimit
  ${If} $R1 = 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(TooLong)"
    Abort
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\hl.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(NoHlExe)" IDYES +2
    Abort
  ${EndIf}
  Call CheckDowngrade
  Call WaitUntilNotInUse
FunctionEnd

; From the setup, which runs as administrator, the suite starts through the
; shell, as Explorer would start it.
Function StartMirelka
  SetOutPath "$INSTDIR"
  ExecShell "open" "$INSTDIR\Velmar.exe"
FunctionEnd

; This copy's entry from before it moved here, which its list names: it goes
; with its shortcuts once its own folder no longer holds the copy.
Function ForgetMovedEntry
  StrCpy $R1 "$PLUGINSDIR\previous.txt"
  Call MarkerEntry
  ${If} $R3 != ""
  ${AndIf} $R3 != $KeyName
    StrCpy $R0 $R3
    Call EntryState
    ${If} $R2 = 0
      Call RemoveEntry
    ${EndIf}
  ${EndIf}
FunctionEnd

; $R7 the folder the copy's entry names, or "" -> $R1 this copy's Start
; menu folder: the one it has (a shortcut of the user's in it does not
; make it another's), else one named after its game folder: "Mirelka
; (Half-Life)"; when another copy has that, the whole path of the game
; folder goes into the name, and past that a number. A name that would
; take a shortcut's path past 259 characters is shortened.
Function PickMenuFolder
  SetShellVarContext all
  ${If} $R7 != ""
    StrCpy $R1 $R7
    Return
  ${EndIf}
  ${GetFileName} $INSTDIR $R2
  StrCpy $R1 "${MENU} ($R2)"
  ${If} ${FileExists} "$R1\*.*"
    StrCpy $R3 ""
    StrCpy $R4 0
    ${Do}
      StrCpy $R5 $INSTDIR 1 $R4
      ${If} $R5 == ""
        ${Break}
      ${EndIf}
      IntOp $R4 $R4 + 1
      ${If} $R5 == ":"
        ${Continue}
      ${ElseIf} $R5 == "\"
        StrCpy $R6 $R3 1 -1
        ${If} $R3 != ""
        ${AndIf} $R6 != " "
          StrCpy $R3 "$R3 - "
        ${EndIf}
        ${Continue}
      ${EndIf}
      StrCpy $R3 "$R3$R5"
    ${Loop}
    StrCpy $R5 "${MENU} ($R3)"
    StrLen $R6 $R5
    ${If} $R6 < 200
      StrCpy $R1 $R5
    ${EndIf}
  ${EndIf}
  ; The longest shortcut's name, with its backslash and ".lnk", and room
  ; for a number after the folder's name.
  StrLen $R3 "$(MenuReadme)"
  StrLen $R4 "$(MenuUninstall)"
  ${If} $R4 > $R3
    StrCpy $R3 $R4
  ${EndIf}
  IntOp $R3 259 - $R3
  IntOp $R3 $R3 - 9
  StrLen $R4 $R1
  ${If} $R4 > $R3
    IntOp $R3 $R3 - 2
    StrCpy $R1 "$R1" $R3
    StrCpy $R1 "$R1…)"
  ${EndIf}
  StrCpy $R5 $R1
  StrCpy $R3 1
  ${While} ${FileExists} "$R1\*.*"
    IntOp $R3 $R3 + 1
    StrCpy $R1 "$R5 $R3"
  ${EndWhile}
FunctionEnd

Section "Mirelka"
  SectionIn RO
  Call WaitUntilNotInUse  ; it reads the lists too
  StrCpy $R0 $INSTDIR
  Call KeyOfFolder
  StrCpy $KeyName $R0
  StrCpy $Key "${UNINST_ROOT}\$R0"
  ; An upgrade keeps the copy's id; a first install makes one.
  StrCpy $R1 "$PLUGINSDIR\previous.txt"
  Push "${COPY_LINE}"
  Call MarkerValue
  StrCpy $CopyId $R3
  ${If} $CopyId == ""
    System::Call 'ole32::CoCreateGuid(g .R3)'
    StrCpy $CopyId $R3
  ${EndIf}

  Call BeginReplacing
  SetOverwrite try
  !insertmacro MirelkaInstallFiles
  !insertmacro MirelkaInstallEditable
  SetOutPath "$INSTDIR\SDK"
  !insertmacro MirelkaPlace "SDK\${UNINSTALLER}" "${LISTS}/${UNINSTALLER}"
  StrCpy $R0 "SDK\${UNINSTALLER_CORE}"
  Call SetAside
  ${If} $Failed == ""
    WriteUninstaller "$INSTDIR\SDK\${UNINSTALLER_CORE}"
    Call CheckWritten
  ${EndIf}
  Call WriteHubLanguage
  Call WriteMarker
  SetOutPath "$PLUGINSDIR"  ; a folder in use cannot be removed
  ${If} $Failed != ""
    StrCpy $R0 0
    Call EndReplacing
    MessageBox MB_OK|MB_ICONSTOP "$(WriteFailed)" /SD IDOK
    SetErrorLevel 8
    Abort
  ${EndIf}
  StrCpy $R0 1
  Call EndReplacing

  Call ForgetMovedEntry
  ; The one key of a setup before keys were made per folder, when it is this folder's.
  ReadRegStr $R0 HKLM "${LEGACY_KEY}" "InstallLocation"
  ${If} $R0 != ""
    Call Normalise
    ${If} $R0 == $INSTDIR
      StrCpy $R0 "Mirelka"
      Call RemoveEntry
    ${EndIf}
  ${EndIf}
  ${GetTime} "" "L" $R0 $R1 $R2 $R3 $R4 $R5 $R6
  WriteRegStr HKLM "$Key" "DisplayName" "Mirelka ($INSTDIR)"
  WriteRegStr HKLM "$Key" "DisplayVersion" "${MIRELKA_VERSION}"
  WriteRegStr HKLM "$Key" "Publisher" "Orvane"
  WriteRegStr HKLM "$Key" "DisplayIcon" "$INSTDIR\Velmar.exe,0"
  WriteRegStr HKLM "$Key" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "$Key" "CopyId" "$CopyId"
  WriteRegStr HKLM "$Key" "InstallDate" "$R2$R1$R0"
  WriteRegStr HKLM "$Key" "InstallerLanguage" "$LANGUAGE"
  WriteRegStr HKLM "$Key" "UninstallString" '"$INSTDIR\SDK\${UNINSTALLER}"'
  WriteRegStr HKLM "$Key" "QuietUninstallString" '"$INSTDIR\SDK\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "$Key" "EstimatedSize" ${MIRELKA_SIZE_KB}
  WriteRegDWORD HKLM "$Key" "NoModify" 1
  WriteRegDWORD HKLM "$Key" "NoRepair" 1

  ; The shortcuts an earlier install of this copy made, in whatever language,
  ; go; the new ones are recorded in the entry, which the uninstaller reads.
  ReadRegStr $R7 HKLM "$Key" "StartMenuFolder"
  StrCpy $R0 $KeyName
  Call RemoveShortcuts
  Call PickMenuFolder
  ClearErrors
  CreateDirectory "$R1"
  SetOutPath "$INSTDIR"  ; the shortcut's working folder, as Velmar expects
  CreateShortcut "$R1\Mirelka.lnk" "$INSTDIR\Velmar.exe" "" "" "" SW_SHOWNORMAL "" "$INSTDIR"
  CreateShortcut "$R1\$(MenuReadme).lnk" "$INSTDIR\$(ReadmeFile)" "" "" "" SW_SHOWNORMAL "" "$INSTDIR"
  CreateShortcut "$R1\$(MenuUninstall).lnk" "$INSTDIR\SDK\${UNINSTALLER}" "" "" "" SW_SHOWNORMAL "" "$INSTDIR"
  ${If} ${Errors}
    DetailPrint "$(ShortcutsFailed)$R1"
  ${EndIf}
  WriteRegStr HKLM "$Key" "StartMenuFolder" "$R1"
  WriteRegStr HKLM "$Key" "Shortcut0" "$R1\Mirelka.lnk"
  WriteRegStr HKLM "$Key" "Shortcut1" "$R1\$(MenuReadme).lnk"
  WriteRegStr HKLM "$Key" "Shortcut2" "$R1\$(MenuUninstall).lnk"
SectionEnd

; -------------------------------------------------------------- uninstall

; The suite's file types whose class key points into this copy's SDK folder
; (its icon or a command), and the extension keys that name them: removed as
; Sumbrel removes them; a registration of another copy stays.
!macro MirelkaRemoveFileType TYPE EXT
  StrCpy $R1 0
  StrLen $R2 '"$INSTDIR\SDK\'
  ReadRegStr $R3 HKCR "MRLKA.${TYPE}\DefaultIcon" ""
  StrCpy $R3 $R3 $R2
  ${If} $R3 == '"$INSTDIR\SDK\'
    StrCpy $R1 1
  ${EndIf}
  StrCpy $R4 0
  ${Do}
    EnumRegKey $R5 HKCR "MRLKA.${TYPE}\shell" $R4
    ${If} $R5 == ""
      ${Break}
    ${EndIf}
    IntOp $R4 $R4 + 1
    ReadRegStr $R3 HKCR "MRLKA.${TYPE}\shell\$R5\command" ""
    StrCpy $R3 $R3 $R2
    ${If} $R3 == '"$INSTDIR\SDK\'
      StrCpy $R1 1
    ${EndIf}
  ${Loop}
  ${If} $R1 = 1
    DeleteRegKey HKCR "MRLKA.${TYPE}"
    ReadRegStr $R3 HKCR "${EXT}" ""
    ${If} $R3 S== "MRLKA.${TYPE}"
      DeleteRegKey HKCR "${EXT}"
    ${EndIf}
  ${EndIf}
!macroend

; The uninstaller lives in SDK and runs from a copy (see Uninstall.nsi); it
; works only on a folder that holds the list this setup left there, and
; whose entry names that folder, or, for a copy whose folder was moved,
; whose list names an entry whose own folder no longer holds the copy (or
; an entry already gone).
Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AFTER=" $R1
  ${IfNot} ${Errors}
    ; Mirelka-uninstall.exe ended: its own file can go now.
    System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i R1) p .R2'
    ${If} $R2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p R2, i 60000)'
      System::Call 'kernel32::CloseHandle(p R2)'
    ${EndIf}
    Delete "$INSTDIR\${UNINSTALLER}"
    SetOutPath "$TEMP"  ; a folder in use cannot be removed
    RMDir "$INSTDIR"
    Delete /REBOOTOK "$EXEPATH"
    SetErrorLevel 0
    Quit
  ${EndIf}
  StrCpy $R0 $INSTDIR
  Call un.Normalise
  StrCpy $INSTDIR $R0
  ${GetParent} "$INSTDIR" $Root
  StrCpy $R0 $Root
  Call un.KeyOfFolder
  StrCpy $KeyName $R0
  StrCpy $R8 0  ; this copy is known
  ${If} ${FileExists} "$Root\SDK\${MARKER}"
  ${AndIf} "$Root\SDK" == $INSTDIR
    Call un.EntryState
    ${If} $R2 = 1
    ${AndIf} $R1 == $Root
      StrCpy $R8 1
    ${Else}
      StrCpy $R1 "$Root\SDK\${MARKER}"
      Call un.MarkerEntry
      ${If} $R3 != ""
        StrCpy $R0 $R3
        Call un.EntryState
        ${If} $R2 = 0
          StrCpy $KeyName $R3
          StrCpy $R8 1
        ${Else}
          ; The entry's folder holds a copy: another one, installed there
          ; after this copy moved away, when its id is not this copy's.
          ; This copy then has no entry to remove.
          ReadRegStr $R4 HKLM "${UNINST_ROOT}\$R3" "CopyId"
          StrCpy $R1 "$Root\SDK\${MARKER}"
          Push "${COPY_LINE}"
          Call un.MarkerValue
          ${If} $R3 != ""
          ${AndIf} $R4 != ""
          ${AndIf} $R3 != $R4
            StrCpy $KeyName ""
            StrCpy $R8 1
          ${EndIf}
        ${EndIf}
      ${EndIf}
    ${EndIf}
  ${EndIf}
  StrCpy $Key "${UNINST_ROOT}\$KeyName"
  ReadRegStr $R0 HKLM "$Key" "InstallerLanguage"
  ${If} $R0 != ""
    StrCpy $LANGUAGE $R0
  ${EndIf}
  ${If} $R8 = 0
    MessageBox MB_OK|MB_ICONSTOP "$(NotInstalledHere)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  StrCpy $INSTDIR $Root
FunctionEnd

; Each file of the list that is as some installed version shipped it:
; $R4 = 1 it goes, $R4 = 0 it is added to $InUse when in use.
Function un.EachAsShipped
  FileOpen $R6 "$INSTDIR\SDK\${MARKER}" r
  ${Do}
    ClearErrors
    FileRead $R6 $R7
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${TrimNewLines} $R7 $R7
    StrCpy $R3 $R7 1 64
    ${If} $R3 == " "
      StrCpy $R8 $R7 "" 65
      StrCpy $R0 "$INSTDIR\$R8"
      ${If} ${FileExists} $R0
        Call un.FileHash
        StrCpy $R9 $R7 64
        ${If} $R4 = 0
          ${If} $R0 == $R9
          ${OrIf} $R0 == ""  ; unreadable, as a file held open for writing is
            StrCpy $R0 $R8
            Call un.AddIfInUse
          ${EndIf}
        ${ElseIf} $R0 == $R9
          Delete "$INSTDIR\$R8"
        ${Else}
          DetailPrint "$(KeptFile)$R8"
        ${EndIf}
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $R6
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilNotInUse
  !insertmacro MirelkaRemoveFiles
  StrCpy $R4 1
  Call un.EachAsShipped
  Delete "$INSTDIR\SDK\${MARKER}"
  Delete "$INSTDIR\SDK\${UNINSTALLER_CORE}"
  SetOutPath "$TEMP"  ; a folder in use cannot be removed
  !insertmacro MirelkaRemoveFolders

  !insertmacro MirelkaRemoveFileType BSP .bsp
  !insertmacro MirelkaRemoveFileType MDL .mdl
  !insertmacro MirelkaRemoveFileType PAK .pak
  !insertmacro MirelkaRemoveFileType SPR .spr
  !insertmacro MirelkaRemoveFileType WAD .wad
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ${If} $KeyName != ""  ; none for a moved copy whose old entry another copy took
    StrCpy $R0 $KeyName
    Call un.RemoveEntry
  ${EndIf}
SectionEnd
