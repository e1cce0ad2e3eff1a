; Mirelka setup: installs the suite into a Half-Life folder (Velmar.exe in the
; folder, everything else in its SDK folder), upgrades it without touching the
; user's files, and removes exactly what it installed. Built by
; tools/package.sh, which hands over:
;   SOURCE  the source tree          BUILD   the CMake build folder
;   LISTS   the folder of Files.nsh and Mirelka-installed.txt (gen-lists.sh)
;   OUTDIR  where the setup program goes
; Silent use: setup.exe /S [/D=<Half-Life folder>] installs, or ends with exit
; code 2 and writes nothing when the folder holds no hl.exe;
; SDK\Mirelka-uninstall.exe /S removes (exit code 2 against a folder that
; this setup did not install into).

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "${BUILD}/packaging/Version.nsh"
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirelka"
!define UNINSTALLER "Mirelka-uninstall.exe"
!define MARKER "Mirelka-installed.txt"
!define MENU "$SMPROGRAMS\Mirelka"

Name "Mirelka ${MIRELKA_VERSION}"
OutFile "${OUTDIR}/Mirelka-${MIRELKA_VERSION}-setup.exe"
; An upgrade proposes the folder of the previous install.
InstallDirRegKey HKLM "${UNINST_KEY}" "InstallLocation"
BrandingText "Mirelka ${MIRELKA_VERSION}"

VIProductVersion "${MIRELKA_VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Mirelka"
VIAddVersionKey /LANG=1033 "CompanyName" "Orvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Mirelka setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Orvane"

!define MUI_ICON "${SOURCE}/starter/Velmar.ico"
!define MUI_UNICON "${SOURCE}/starter/Velmar.ico"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINST_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_WELCOME
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryTop)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Mirelka-README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString DirectoryTop ${LANG_ENGLISH} "Setup will install Mirelka into your Half-Life folder, the one that holds hl.exe and valve: Velmar.exe into the folder itself, everything else into its SDK folder."
LangString DirectoryTop ${LANG_UKRAINIAN} "Mirelka буде встановлено в папку Half-Life, що містить hl.exe і valve: Velmar.exe у саму папку, решту в її папку SDK."
LangString DirectoryTop ${LANG_RUSSIAN} "Mirelka будет установлена в папку Half-Life, в которой лежат hl.exe и valve: Velmar.exe в саму папку, остальное в её папку SDK."
LangString NoHlExe ${LANG_ENGLISH} "There is no hl.exe in $INSTDIR, so it does not look like a Half-Life folder.$\n$\nInstall Mirelka there anyway?"
LangString NoHlExe ${LANG_UKRAINIAN} "У папці $INSTDIR немає hl.exe, тож вона не схожа на папку Half-Life.$\n$\nВсе одно встановити Mirelka туди?"
LangString NoHlExe ${LANG_RUSSIAN} "В папке $INSTDIR нет hl.exe, поэтому она не похожа на папку Half-Life.$\n$\nВсё равно установить Mirelka туда?"
LangString NotInstalledHere ${LANG_ENGLISH} "Mirelka was not installed into $Root by this setup. Nothing has been removed."
LangString NotInstalledHere ${LANG_UKRAINIAN} "Mirelka не встановлювалася в $Root цією програмою. Нічого не видалено."
LangString NotInstalledHere ${LANG_RUSSIAN} "Mirelka не устанавливалась в $Root этой программой. Ничего не удалено."

; ---------------------------------------------------------------- install

; Finding Half-Life: Steam's own library first, then every further library
; that steamapps\libraryfolders.vdf names.
Function FindHalfLife
  ReadRegStr $R0 HKCU "Software\Valve\Steam" "SteamPath"
  ${If} $R0 == ""
    Return
  ${EndIf}
  Call CleanFolder
  ${If} ${FileExists} "$R0\steamapps\common\Half-Life\hl.exe"
    StrCpy $INSTDIR "$R0\steamapps\common\Half-Life"
    Return
  ${EndIf}
  StrCpy $R0 "$R0\steamapps\libraryfolders.vdf"
  Call ScanLibraryFolders
FunctionEnd

; $R0: a folder as Steam writes it (forward slashes, maybe a trailing one)
; becomes a Windows folder without a trailing backslash.
Function CleanFolder
  StrCpy $R1 ""
  StrCpy $R2 0
  ${Do}
    StrCpy $R3 $R0 1 $R2
    ${If} $R3 == ""
      ${Break}
    ${EndIf}
    ${If} $R3 == "/"
      StrCpy $R3 "\"
    ${EndIf}
    StrCpy $R1 "$R1$R3"
    IntOp $R2 $R2 + 1
  ${Loop}
  ${Do}
    StrCpy $R3 $R1 1 -1
    ${If} $R3 != "\"
      ${Break}
    ${EndIf}
    StrCpy $R1 $R1 -1
  ${Loop}
  StrCpy $R0 $R1
FunctionEnd

; Reads the quoted strings of the VDF file $R0 byte by byte (the file is
; UTF-8; \\ and \" are escapes) and tries the value after each "path" key.
; Sets $INSTDIR at the first library that holds Half-Life.
Function ScanLibraryFolders
  ClearErrors
  FileOpen $R9 $R0 r
  ${If} ${Errors}
    Return
  ${EndIf}
  StrCpy $R1 0   ; inside a quoted string
  StrCpy $R2 0   ; the byte before was a backslash
  StrCpy $R3 ""  ; the quoted string read so far
  StrCpy $R4 ""  ; the string before it
  StrCpy $R5 0   ; the code point being decoded
  StrCpy $R6 0   ; its continuation bytes still due
  ${Do}
    ClearErrors
    FileReadByte $R9 $R7
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${If} $R1 = 0
      ${If} $R7 = 34
        StrCpy $R1 1
        StrCpy $R3 ""
        StrCpy $R6 0
      ${EndIf}
      ${Continue}
    ${EndIf}
    ${If} $R2 = 0
      ${If} $R7 = 92
        StrCpy $R2 1
        ${Continue}
      ${EndIf}
      ${If} $R7 = 34
        StrCpy $R1 0
        ${If} $R4 == "path"
          StrCpy $R8 $R0
          StrCpy $R0 $R3
          Call CleanFolder
          ${If} $R0 != ""
          ${AndIf} ${FileExists} "$R0\steamapps\common\Half-Life\hl.exe"
            StrCpy $INSTDIR "$R0\steamapps\common\Half-Life"
            ${Break}
          ${EndIf}
          StrCpy $R0 $R8
        ${EndIf}
        StrCpy $R4 $R3
        ${Continue}
      ${EndIf}
    ${EndIf}
    StrCpy $R2 0
    ${If} $R7 < 0x80
      IntFmt $R8 "%c" $R7
      StrCpy $R3 "$R3$R8"
      StrCpy $R6 0
    ${ElseIf} $R7 < 0xC0
      ${If} $R6 > 0
        IntOp $R5 $R5 << 6
        IntOp $R8 $R7 & 0x3F
        IntOp $R5 $R5 | $R8
        IntOp $R6 $R6 - 1
        ${If} $R6 = 0
          ${If} $R5 >= 0x10000
            IntOp $R5 $R5 - 0x10000
            IntOp $R8 $R5 >> 10
            IntOp $R8 $R8 + 0xD800
            IntFmt $R8 "%c" $R8
            StrCpy $R3 "$R3$R8"
            IntOp $R5 $R5 & 0x3FF
            IntOp $R5 $R5 + 0xDC00
          ${EndIf}
          IntFmt $R8 "%c" $R5
          StrCpy $R3 "$R3$R8"
        ${EndIf}
      ${EndIf}
    ${ElseIf} $R7 < 0xE0
      IntOp $R5 $R7 & 0x1F
      StrCpy $R6 1
    ${ElseIf} $R7 < 0xF0
      IntOp $R5 $R7 & 0x0F
      StrCpy $R6 2
    ${Else}
      IntOp $R5 $R7 & 0x07
      StrCpy $R6 3
    ${EndIf}
  ${Loop}
  FileClose $R9
FunctionEnd

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
  ${If} $INSTDIR == ""
    Call FindHalfLife
  ${EndIf}
  ; Nobody can confirm a folder without hl.exe in a silent install.
  ${If} ${Silent}
  ${AndIfNot} ${FileExists} "$INSTDIR\hl.exe"
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  ${IfNot} ${FileExists} "$INSTDIR\hl.exe"
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(NoHlExe)" IDYES +2
    Abort
  ${EndIf}
FunctionEnd

!include "${LISTS}/Files.nsh"

Section "Mirelka"
  SectionIn RO
  !insertmacro MirelkaInstallFiles
  SetOutPath "$INSTDIR\SDK"
  File "${LISTS}/${MARKER}"
  WriteUninstaller "$INSTDIR\SDK\${UNINSTALLER}"

  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Mirelka"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${MIRELKA_VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "Orvane"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\Velmar.exe,0"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\SDK\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\SDK\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" ${MIRELKA_SIZE_KB}
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1

  SetShellVarContext all
  CreateDirectory "${MENU}"
  SetOutPath "$INSTDIR"  ; the shortcut's working folder, as Velmar expects
  CreateShortcut "${MENU}\Velmar.lnk" "$INSTDIR\Velmar.exe"
  CreateShortcut "${MENU}\Uninstall Mirelka.lnk" "$INSTDIR\SDK\${UNINSTALLER}"
SectionEnd

; -------------------------------------------------------------- uninstall

Var Root

; $R0, $R1: two files. $R2 = 1 when they hold the same bytes, else 0.
Function un.SameBytes
  StrCpy $R2 0
  ClearErrors
  FileOpen $R3 $R0 r
  ${If} ${Errors}
    Return
  ${EndIf}
  FileOpen $R4 $R1 r
  ${If} ${Errors}
    FileClose $R3
    Return
  ${EndIf}
  FileSeek $R3 0 END $R5
  FileSeek $R4 0 END $R6
  ${If} $R5 = $R6
    FileSeek $R3 0 SET
    FileSeek $R4 0 SET
    ${Do}
      ClearErrors
      FileReadByte $R3 $R5
      ${If} ${Errors}
        StrCpy $R2 1
        ${Break}
      ${EndIf}
      FileReadByte $R4 $R6
      ${If} $R5 <> $R6
        ${Break}
      ${EndIf}
    ${Loop}
  ${EndIf}
  FileClose $R4
  FileClose $R3
FunctionEnd

; A file that the user may have changed goes only while it is still the
; copy that was shipped (the uninstaller carries that copy).
!macro MirelkaRemoveIfShipped RELPATH SHIPPED
  SetOutPath "$PLUGINSDIR"
  File "/oname=$PLUGINSDIR\shipped" "${SHIPPED}"
  StrCpy $R0 "$INSTDIR\${RELPATH}"
  StrCpy $R1 "$PLUGINSDIR\shipped"
  Call un.SameBytes
  ${If} $R2 = 1
    Delete "$INSTDIR\${RELPATH}"
  ${EndIf}
  Delete "$PLUGINSDIR\shipped"
!macroend

; The uninstaller lives in SDK; it works only on the folder that the
; Uninstall key names and that holds the list this setup left there.
Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
  ${GetParent} "$INSTDIR" $Root
  ReadRegStr $R0 HKLM "${UNINST_KEY}" "InstallLocation"
  ${If} $R0 != $Root
  ${OrIf} "$Root\SDK" != $INSTDIR
  ${OrIfNot} ${FileExists} "$Root\SDK\${MARKER}"
    MessageBox MB_OK|MB_ICONSTOP "$(NotInstalledHere)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  StrCpy $INSTDIR $Root
FunctionEnd

Section "Uninstall"
  InitPluginsDir
  !insertmacro MirelkaRemoveFiles
  Delete "$INSTDIR\SDK\${MARKER}"
  Delete "$INSTDIR\SDK\${UNINSTALLER}"
  SetOutPath "$TEMP"  ; a folder in use cannot be removed
  !insertmacro MirelkaRemoveFolders

  SetShellVarContext all
  Delete "${MENU}\Velmar.lnk"
  Delete "${MENU}\Uninstall Mirelka.lnk"
  RMDir "${MENU}"
  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd
