; Functions that the setup and the uninstaller both use: the macro is
; inserted once for each ("" and "un.").

; The lines of SDK\Mirelka-installed.txt that name the copy's Uninstall key
; (a copy whose folder was moved still knows its entry), the copy itself
; (an id made at its first install, kept by upgrades and also in the entry:
; a new copy installed where this one was before it moved has another) and
; its version (a moved copy whose entry went still knows it).
!define ENTRY_LINE "Entry: "
!define COPY_LINE "Copy: "
!define VERSION_LINE "Version: "

!macro MirelkaSharedFunctions UN
; $R0 a folder (one spelling, see Normalise) -> $R0 the name of its
; Uninstall key: the same for every letter case of the folder.
Function ${UN}KeyOfFolder
  Push $R1
  System::Call 'user32::CharLowerW(w R0 R0)'
  StrLen $R1 $R0
  IntOp $R1 $R1 * 2
  System::Call 'ntdll::RtlComputeCrc32(i 0, w R0, i R1) i .R1'
  IntFmt $R0 "Mirelka-%08X" $R1
  Pop $R1
FunctionEnd

; $R0 a file -> $R0 its SHA-256 in lower-case hex, or "" when it cannot be read.
Function ${UN}FileHash
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  StrCpy $R6 ""
  System::Call 'kernel32::CreateFileW(w R0, i 0x80000000, i 1, p 0, i 3, i 0, p 0) p .R1'
  ${If} $R1 P<> -1
    System::Call 'kernel32::GetFileSize(p R1, p 0) i .R2'
    System::Alloc $R2
    Pop $R3
    System::Call 'kernel32::ReadFile(p R1, p R3, i R2, *i .R4, p 0) i .R5'
    System::Call 'kernel32::CloseHandle(p R1)'
    ${If} $R5 <> 0
    ${AndIf} $R4 = $R2
      System::Call 'advapi32::CryptAcquireContextW(*p .R1, p 0, p 0, i 24, i 0xF0000000) i .R5'
      System::Call 'advapi32::CryptCreateHash(p R1, i 0x800c, p 0, i 0, *p .R4) i .R5'
      System::Call 'advapi32::CryptHashData(p R4, p R3, i R2, i 0) i .R5'
      System::Free $R3
      System::Alloc 32
      Pop $R3
      System::Call 'advapi32::CryptGetHashParam(p R4, i 2, p R3, *i 32, i 0) i .R5'
      System::Call 'advapi32::CryptDestroyHash(p R4)'
      System::Call 'advapi32::CryptReleaseContext(p R1, i 0)'
      StrCpy $R2 0
      ${Do}
        IntOp $R4 $R3 + $R2
        System::Call '*$R4(&i1 .R5)'
        IntOp $R5 $R5 & 0xFF
        IntFmt $R5 "%02x" $R5
        StrCpy $R6 "$R6$R5"
        IntOp $R2 $R2 + 1
      ${LoopUntil} $R2 = 32
    ${EndIf}
    System::Free $R3
  ${EndIf}
  StrCpy $R0 $R6
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 a line, $R1 a list file -> $R2 = 1 when the file holds that line
; (letter case aside), else 0.
Function ${UN}ListHas
  Push $R3
  Push $R4
  StrCpy $R2 0
  ClearErrors
  FileOpen $R3 $R1 r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $R3 $R4
      ${If} ${Errors}
        ${Break}
      ${EndIf}
      ${TrimNewLines} $R4 $R4
      ${If} $R4 == $R0
        StrCpy $R2 1
        ${Break}
      ${EndIf}
    ${Loop}
    FileClose $R3
  ${EndIf}
  Pop $R4
  Pop $R3
FunctionEnd

; $R0: an existing folder -> the same folder with the letter case of the
; names on disk (Steam keeps its path in small letters).
Function ${UN}RealCase
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R1 $R0 2     ; the drive, "d:"
  System::Call 'user32::CharUpperW(w R1 R1)'
  StrCpy $R2 3         ; where the next name starts
  ${Do}
    StrCpy $R3 ""      ; the name
    ${Do}
      StrCpy $R4 $R0 1 $R2
      IntOp $R2 $R2 + 1
      ${If} $R4 == ""
      ${OrIf} $R4 == "\"
        ${Break}
      ${EndIf}
      StrCpy $R3 "$R3$R4"
    ${Loop}
    ${If} $R3 == ""
      ${Break}
    ${EndIf}
    FindFirst $R5 $R4 "$R1\$R3"
    ${If} $R4 == ""
      StrCpy $R4 $R3
    ${EndIf}
    FindClose $R5
    StrCpy $R1 "$R1\$R4"
  ${Loop}
  StrCpy $R0 $R1
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 a folder in any spelling -> $R0 its one spelling: absolute, with
; backslashes, no "." or ".." and no doubled or trailing separator, and the
; names of a local path in their letter case on disk. The entry's name and
; every comparison of folders go through it.
Function ${UN}Normalise
  Push $R1
  Push $R2
  Push $R3
  Push $R4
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
    StrCpy $R4 $R1 1 -1
    ; A network path starts with two backslashes; elsewhere one is enough.
    ${If} $R3 != "\"
    ${OrIf} $R4 != "\"
    ${OrIf} $R2 = 1
      StrCpy $R1 "$R1$R3"
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  System::Call 'kernel32::GetFullPathNameW(w R1, i ${NSIS_MAX_STRLEN}, w .R2, p 0) i .R3'
  ${If} $R3 > 0
  ${AndIf} $R3 < ${NSIS_MAX_STRLEN}
    StrCpy $R1 $R2
  ${EndIf}
  ${Do}
    StrCpy $R3 $R1 1 -1
    ${If} $R3 != "\"
      ${Break}
    ${EndIf}
    StrCpy $R1 $R1 -1
  ${Loop}
  StrCpy $R0 $R1
  StrCpy $R3 $R0 2 1
  ${If} $R3 == ":\"
    Call ${UN}RealCase
  ${EndIf}
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R1 a list of installed files -> $R3 the entry it names, or "" (no list,
; or one from a setup before entries were recorded).
Function ${UN}MarkerEntry
  Push "${ENTRY_LINE}"
  Call ${UN}MarkerValue
FunctionEnd

; $R1 a list of installed files, on the stack a line's start -> $R3 the
; rest of the first line with that start, or "".
Function ${UN}MarkerValue
  Exch $R2
  Push $R4
  Push $R5
  StrCpy $R3 ""
  ClearErrors
  FileOpen $R4 $R1 r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $R4 $R5
      ${If} ${Errors}
        ${Break}
      ${EndIf}
      ${TrimNewLines} $R5 $R5
      StrLen $R3 $R2
      StrCpy $R3 $R5 $R3
      ${If} $R3 S== $R2
        StrLen $R3 $R2
        StrCpy $R3 $R5 "" $R3
        ${Break}
      ${EndIf}
      StrCpy $R3 ""
    ${Loop}
    FileClose $R4
  ${EndIf}
  Pop $R5
  Pop $R4
  Pop $R2
FunctionEnd

; $R0 an entry (a key below UNINST_ROOT) -> $R1 the folder it names, in its
; one spelling, and $R2 = 1 while that folder still holds the copy the entry
; was made for, 0 when the copy is gone (the folder moved or was deleted).
Function ${UN}EntryState
  Push $R3
  ReadRegStr $R1 HKLM "${UNINST_ROOT}\$R0" "InstallLocation"
  StrCpy $R2 0
  ${If} $R1 != ""
    Push $R0
    StrCpy $R0 $R1
    Call ${UN}Normalise
    StrCpy $R1 $R0
    Pop $R0
    ${If} ${FileExists} "$R1\SDK\${MARKER}"
      Push $R1
      StrCpy $R1 "$R1\SDK\${MARKER}"
      Call ${UN}MarkerEntry
      Pop $R1
      ${If} $R3 == ""
      ${OrIf} $R3 == $R0
        StrCpy $R2 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $R3
FunctionEnd

; $R0 an entry: the Start menu shortcuts it recorded go (a setup before
; shortcuts were recorded: the names it gave them in any of the three
; languages), then its Start menu folder when nothing else is in it.
Function ${UN}RemoveShortcuts
  Push $R1
  Push $R2
  Push $R3
  SetShellVarContext all
  ReadRegStr $R1 HKLM "${UNINST_ROOT}\$R0" "StartMenuFolder"
  ${If} $R1 == ""
  ${AndIf} $R0 == "Mirelka"
    StrCpy $R1 "${MENU}"
  ${EndIf}
  ReadRegStr $R2 HKLM "${UNINST_ROOT}\$R0" "Shortcut0"
  ${If} $R2 != ""
    StrCpy $R3 0
    ${Do}
      ReadRegStr $R2 HKLM "${UNINST_ROOT}\$R0" "Shortcut$R3"
      ${If} $R2 == ""
        ${Break}
      ${EndIf}
      Delete $R2
      DeleteRegValue HKLM "${UNINST_ROOT}\$R0" "Shortcut$R3"
      IntOp $R3 $R3 + 1
    ${Loop}
  ${ElseIf} $R1 != ""
    !insertmacro MirelkaEarlierShortcuts $R1
  ${EndIf}
  ${If} $R1 != ""
    RMDir $R1
  ${EndIf}
  DeleteRegValue HKLM "${UNINST_ROOT}\$R0" "StartMenuFolder"
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; $R0 an entry: its shortcuts and then the entry itself go.
Function ${UN}RemoveEntry
  ${If} $R0 == ""  ; never the whole list of entries
    Return
  ${EndIf}
  Call ${UN}RemoveShortcuts
  DeleteRegKey HKLM "${UNINST_ROOT}\$R0"
FunctionEnd

; $R0 a path below $INSTDIR: added to $InUse when the file is there but
; cannot be opened for writing and deleting (a running program's file, or
; one that a viewer or a virus scanner holds open, cannot). A read-only
; file, which refuses writing to anyone, is in use only when it cannot be
; opened for deleting either: it is set aside and replaced all the same.
Function ${UN}AddIfInUse
  Push $R1
  Push $R2
  Push $R3
  ${If} ${FileExists} "$INSTDIR\$R0"
    StrCpy $R2 "$INSTDIR\$R0"
    System::Call 'kernel32::CreateFileW(w R2, i 0x40010000, i 7, p 0, i 3, i 0, p 0) p .R1 ?e'
    Pop $R3
    ${If} $R1 P= -1
    ${AndIf} $R3 = 5  ; access denied
      System::Call 'kernel32::GetFileAttributesW(w R2) i .R3'
      ${If} $R3 <> -1
      ${AndIf} $R3 & 1
        System::Call 'kernel32::CreateFileW(w R2, i 0x00010000, i 7, p 0, i 3, i 0, p 0) p .R1'
      ${EndIf}
    ${EndIf}
    ${If} $R1 P= -1
      StrCpy $InUse "$InUse$\r$\n    $R0"
    ${Else}
      System::Call 'kernel32::CloseHandle(p R1)'
    ${EndIf}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; Before the first file is touched: nothing goes on while a file that will
; be replaced or removed is in use; a file that stays (an edited template)
; is not in the way. Interactive: the user closes what holds it and tries
; again, or cancels; silent: exit code 3.
Function ${UN}WaitUntilNotInUse
  ${Do}
    StrCpy $InUse ""
    !insertmacro MirelkaFindInUse "${UN}"
    !if "${UN}" == ""
      StrCpy $R0 "SDK\${UNINSTALLER}"  ; the uninstaller's starter runs while it works
      Call AddIfInUse
      Call ReadLists
      !insertmacro MirelkaFindEditableInUse
      Call HubLanguageState
      ${If} $R2 = 2
        StrCpy $R0 "SDK\SDKConfig.ini"
        Call AddIfInUse
      ${EndIf}
    !else
      ; What the installed list removes: templates and SDKConfig.ini as
      ; shipped or made, files only an earlier version shipped.
      StrCpy $R4 0
      Call un.EachAsShipped
    !endif
    StrCpy $R0 "SDK\${UNINSTALLER_CORE}"
    Call ${UN}AddIfInUse
    StrCpy $R0 "SDK\${MARKER}"
    Call ${UN}AddIfInUse
    ${If} $InUse == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUse)" /SD IDCANCEL IDRETRY +3
    SetErrorLevel 3
    Quit
  ${Loop}
FunctionEnd
!macroend

; The Start menu shortcuts that setups before this one made in FOLDER.
!macro MirelkaEarlierShortcuts FOLDER
  Delete "${FOLDER}\Mirelka.lnk"
  Delete "${FOLDER}\Mirelka - read me.lnk"
  Delete "${FOLDER}\Mirelka - опис.lnk"
  Delete "${FOLDER}\Mirelka - описание.lnk"
  Delete "${FOLDER}\Uninstall Mirelka.lnk"
  Delete "${FOLDER}\Видалити Mirelka.lnk"
  Delete "${FOLDER}\Удалить Mirelka.lnk"
!macroend
