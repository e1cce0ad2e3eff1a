; Holds a file open as a viewer or a virus scanner may, for
; tools/check-package.sh:
;   hold.exe SIGNAL FILE
; opens FILE for reading, letting others only read it, then writes SIGNAL
; (a path without blanks) and waits until it is ended. Exit code 1 when FILE
; cannot be opened.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SilentInstall silent
OutFile "${OUTFILE}"
!include LogicLib.nsh
!include FileFunc.nsh

Function .onInit
  ${GetParameters} $0
  StrCpy $1 0
  ${Do}
    StrCpy $2 $0 1 $1
    ${If} $2 == " "
    ${OrIf} $2 == ""
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
  StrCpy $3 $0 $1
  IntOp $1 $1 + 1
  StrCpy $0 $0 "" $1
  StrCpy $2 $0 1
  ${If} $2 == '"'
    StrCpy $0 $0 -1 1
  ${EndIf}
  System::Call 'kernel32::CreateFileW(w r0, i 0x80000000, i 1, p 0, i 3, i 0, p 0) p .r4'
  ${If} $4 P= -1
    SetErrorLevel 1
    Quit
  ${EndIf}
  FileOpen $5 $3 w
  FileClose $5
  ${Do}
    Sleep 1000
  ${Loop}
FunctionEnd

Section
SectionEnd
