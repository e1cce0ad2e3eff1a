; The hub starts in the setup's language while no language was chosen:
; [General] Language of SDK\SDKConfig.ini (0 English, 1 Ukrainian,
; 2 Russian) is written only when the file has none. The file is
; Windows-1251 text: its bytes are copied as they are, and the line goes
; right below the first [General] line (a later section of that name is
; never read), else into a [General] section added at the end. A file with
; a byte order mark, or with zero bytes (UTF-16 saved without its mark), is
; left as it is, with a line in the log: the setup cannot add a line to it
; that reads back. The file goes through SetAside like the copy's own
; files; $ConfigHash gets its hash when the setup made it.

; $R1 a line of the file so far (its ASCII letters), $R4 = 1 once the
; language is written -> the language written below it when it is [General].
!macro MirelkaLanguageBelowGeneral
  ${If} $R1 == "[General]"
  ${AndIf} $R4 = 0
    FileWrite $R2 "Language=$R8$\r$\n"
    StrCpy $R4 1
  ${EndIf}
!macroend

; -> $R2: 0 SDKConfig.ini stays as it is (it has a language, or a form the
; setup cannot add to: $R3 then names why), 1 the setup makes it, 2 the
; setup adds the language to it.
Function HubLanguageState
  StrCpy $R3 ""
  StrCpy $R9 "$INSTDIR\SDK\SDKConfig.ini"
  ${IfNot} ${FileExists} $R9
    StrCpy $R2 1
    Return
  ${EndIf}
  StrCpy $R2 0
  ClearErrors
  ReadINIStr $R1 $R9 "General" "Language"
  ${IfNot} ${Errors}
    Return
  ${EndIf}
  FileOpen $R1 $R9 r
  FileReadByte $R1 $R3
  FileReadByte $R1 $R4
  IntOp $R3 $R3 << 8
  IntOp $R3 $R3 | $R4
  ${If} $R3 = 0xFFFE
  ${OrIf} $R3 = 0xFEFF
  ${OrIf} $R3 = 0xEFBB
    FileClose $R1
    StrCpy $R3 "$(ConfigMarked)"
    Return
  ${EndIf}
  FileSeek $R1 0 SET
  StrCpy $R3 ""
  ${Do}
    ClearErrors
    FileReadByte $R1 $R4
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${If} $R4 = 0
      StrCpy $R3 "$(ConfigZeroBytes)"
      ${Break}
    ${EndIf}
  ${Loop}
  FileClose $R1
  ${If} $R3 == ""
    StrCpy $R2 2
  ${EndIf}
FunctionEnd

Function WriteHubLanguage
  StrCpy $ConfigHash ""
  StrCpy $R8 0
  ${If} $LANGUAGE = ${LANG_UKRAINIAN}
    StrCpy $R8 1
  ${ElseIf} $LANGUAGE = ${LANG_RUSSIAN}
    StrCpy $R8 2
  ${EndIf}
  Call HubLanguageState
  StrCpy $R0 "SDK\SDKConfig.ini"
  ${If} $R2 = 0
    ${If} $R3 != ""
      DetailPrint "$R3"
    ${EndIf}
    Return
  ${EndIf}
  ${If} $R2 = 1
    Call SetAside
    ${If} $Failed == ""
      FileOpen $R1 $R9 w
      FileWrite $R1 "[General]$\r$\nLanguage=$R8$\r$\n"
      FileClose $R1
      Call CheckWritten
      StrCpy $R0 $R9
      Call FileHash
      StrCpy $ConfigHash $R0
    ${EndIf}
    Return
  ${EndIf}
  Call SetAside
  ${If} $Failed != ""
    Return
  ${EndIf}
  FileOpen $R3 $Spare r
  FileOpen $R2 $R9 w
  StrCpy $R1 ""  ; the line so far
  StrCpy $R4 0   ; the language is written
  StrCpy $R5 10  ; the last byte
  ${Do}
    ClearErrors
    FileReadByte $R3 $R6
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    FileWriteByte $R2 $R6
    StrCpy $R5 $R6
    ${If} $R6 = 10
      !insertmacro MirelkaLanguageBelowGeneral
      StrCpy $R1 ""
    ${ElseIf} $R6 <> 13
    ${AndIf} $R6 < 0x80
      IntFmt $R6 "%c" $R6
      StrCpy $R1 "$R1$R6"
    ${EndIf}
  ${Loop}
  ${If} $R5 <> 10
    FileWrite $R2 "$\r$\n"
  ${EndIf}
  !insertmacro MirelkaLanguageBelowGeneral
  ${If} $R4 = 0
    FileWrite $R2 "[General]$\r$\nLanguage=$R8$\r$\n"
  ${EndIf}
  FileClose $R2
  FileClose $R3
  ClearErrors
  ${IfNot} ${FileExists} $R9
    SetErrors
  ${EndIf}
  Call CheckWritten
FunctionEnd
