; Finding Half-Life through Steam: $SteamGame gets the Half-Life folder of
; the first Steam library that holds one, or stays empty.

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

; $R0: a library folder as Steam writes it; sets $SteamGame when it holds
; Half-Life. Only a whole path counts: one without a drive or server would
; be taken from wherever the setup runs.
Function TryLibrary
  Call CleanFolder
  StrCpy $R1 $R0 2 1
  StrCpy $R2 $R0 2
  StrCpy $R3 0
  ${If} $R1 == ":\"
  ${OrIf} $R2 == "\\"
    StrCpy $R3 1
  ${EndIf}
  ${If} $R3 = 1
  ${AndIf} ${FileExists} "$R0\steamapps\common\Half-Life\hl.exe"
    StrCpy $SteamGame "$R0\steamapps\common\Half-Life"
  ${EndIf}
FunctionEnd

; Reads the quoted strings of the VDF file $R0 byte by byte (the file is
; UTF-8; \\ and \" are escapes) and tries every library it names: the value
; of a "path" key (the form since 2021) or of a numbered key when the value
; is a folder (the form before). A line end closes whatever it interrupts,
; so one broken line never hides the libraries after it.
Function ScanLibraryFolders
  ClearErrors
  FileOpen $R9 $R0 r
  ${If} ${Errors}
    Return
  ${EndIf}
  StrCpy $R1 0   ; inside a quoted string
  StrCpy $R2 0   ; the byte before was a backslash
  StrCpy $R3 ""  ; the quoted string read so far
  StrCpy $R4 ""  ; the key whose value comes next, or "" when a key comes next
  StrCpy $R5 0   ; the code point being decoded
  StrCpy $R6 0   ; its continuation bytes still due
  ${Do}
    ClearErrors
    FileReadByte $R9 $R7
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${If} $R7 = 10
    ${OrIf} $R7 = 13
      StrCpy $R1 0
      StrCpy $R2 0
      StrCpy $R4 ""
      ${Continue}
    ${EndIf}
    ${If} $R1 = 0
      ${If} $R7 = 34
        StrCpy $R1 1
        StrCpy $R3 ""
        StrCpy $R6 0
      ${ElseIf} $R7 = 123  ; { opens the value of the key before
      ${OrIf} $R7 = 125
        StrCpy $R4 ""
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
        ${If} $R4 == ""
          StrCpy $R4 $R3
          ${If} $R4 == ""
            StrCpy $R4 "-"  ; an empty key still takes a value
          ${EndIf}
          ${Continue}
        ${EndIf}
        StrCpy $R8 $R3 2 1
        ${If} $R4 == "path"
        ${OrIf} $R8 == ":\"
          Push $R0
          Push $R1
          Push $R2
          Push $R3
          StrCpy $R0 $R3
          ${If} $R4 == "path"
            Call TryLibrary
          ${Else}
            ; a numbered key
            IntOp $R1 $R4 + 0
            ${If} "$R1" == $R4
              Call TryLibrary
            ${EndIf}
          ${EndIf}
          Pop $R3
          Pop $R2
          Pop $R1
          Pop $R0
          ${If} $SteamGame != ""
            ${Break}
          ${EndIf}
        ${EndIf}
        StrCpy $R4 ""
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

; $R0: a Steam folder: its own library first, then those libraryfolders.vdf names.
Function TrySteam
  ${If} $R0 == ""
    Return
  ${EndIf}
  Call TryLibrary
  ${If} $SteamGame == ""
  ${AndIf} $R0 != ""
    StrCpy $R0 "$R0\steamapps\libraryfolders.vdf"
    Call ScanLibraryFolders
  ${EndIf}
FunctionEnd

; Finding Half-Life: the user's Steam, then the machine-wide install path
; (the 32-bit Steam's own key, then the native one).
Function FindHalfLife
  ReadRegStr $R0 HKCU "Software\Valve\Steam" "SteamPath"
  Call TrySteam
  ${If} $SteamGame == ""
    ReadRegStr $R0 HKLM "SOFTWARE\WOW6432Node\Valve\Steam" "InstallPath"
    Call TrySteam
  ${EndIf}
  ${If} $SteamGame == ""
    ReadRegStr $R0 HKLM "SOFTWARE\Valve\Steam" "InstallPath"
    Call TrySteam
  ${EndIf}
  ${If} $SteamGame != ""
    StrCpy $R0 $SteamGame
    Call Normalise
    StrCpy $SteamGame $R0
  ${EndIf}
FunctionEnd
