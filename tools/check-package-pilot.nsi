; Drives the setup's windows for tools/check-package.sh, where nobody can
; click (Wine's null display driver). Each argument is a step, done in order:
;   chooser:ID       the language chooser (titled "Mirelka") gets WM_COMMAND ID
;   wizard:ID:NEXT   the setup's window (titled WIZARD) gets WM_COMMAND ID;
;                    done once its page holds the control NEXT
;   read:ID:FILE     the style (hex) and the text of the control ID on the
;                    setup's current page go into FILE (UTF-16), one a line
;   type:ID:TEXT     the control ID on the setup's current page gets TEXT (no
;                    blanks), as if typed
;   quoted:ID:TEXT   the same with TEXT in double quotes
;   ready            waits until the setup's Next button is enabled (the
;                    install is done)
;   post:ID          the setup's window gets WM_COMMAND ID; nothing waited for
; A step waits up to a minute for its window or control; exit code 1 when
; it never came.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SilentInstall silent
OutFile "${OUTFILE}"
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh

; $2 the title ("Mirelka" exactly, or the start of the setup's title, which
; changes from page to page) -> $6 the window, $7 its page, $8 the control
; $5 on the page when $9 = 1; waits until they are there.
Function WaitFor
  StrLen $R6 $2
  StrCpy $R0 0
  ${Do}
    StrCpy $6 0
    ${Do}
      System::Call 'user32::FindWindowExW(p 0, p r6, w "#32770", p 0) p .r6'
      ${If} $6 = 0
        ${Break}
      ${EndIf}
      System::Call 'user32::GetWindowTextW(p r6, w .R7, i ${NSIS_MAX_STRLEN})'
      ${If} $2 == "Mirelka"
        ${If} $R7 S== $2
          Return
        ${EndIf}
      ${Else}
        StrCpy $R7 $R7 $R6
        ${If} $R7 S== $2
          ${Break}
        ${EndIf}
      ${EndIf}
    ${Loop}
    ${If} $6 <> 0
      System::Call 'user32::FindWindowExW(p r6, p 0, w "#32770", p 0) p .r7'
      ${If} $9 = 0
        Return
      ${EndIf}
      System::Call 'user32::GetDlgItem(p r7, i r5) p .r8'
      ${If} $8 <> 0
        Return
      ${EndIf}
    ${EndIf}
    IntOp $R0 $R0 + 1
    ${If} $R0 > 600
      SetErrorLevel 1
      Quit
    ${EndIf}
    Sleep 100
  ${Loop}
FunctionEnd

; $1 one step.
Function Step
  ${WordFind} $1 ":" "+1" $3
  ${WordFind} $1 ":" "+2" $5
  StrCpy $9 0
  ${If} $3 == "chooser"
    StrCpy $2 "Mirelka"
  ${Else}
    StrCpy $2 "${WIZARD}"
  ${EndIf}
  ${If} $3 == "read"
  ${OrIf} $3 == "type"
  ${OrIf} $3 == "quoted"
    StrCpy $9 1
  ${EndIf}
  Call WaitFor
  ${If} $3 == "ready"
  ${OrIf} $3 == "post"
    ; The Next button, a control of the setup's window itself.
    System::Call 'user32::GetDlgItem(p r6, i 1) p .r8'
  ${EndIf}
  ${If} $3 == "ready"
    StrCpy $R0 0
    ${Do}
      System::Call 'user32::IsWindowEnabled(p r8) i .r0'
      ${If} $0 <> 0
        ${Break}
      ${EndIf}
      IntOp $R0 $R0 + 1
      ${If} $R0 > 1200
        SetErrorLevel 1
        Quit
      ${EndIf}
      Sleep 100
    ${Loop}
  ${ElseIf} $3 == "post"
    System::Call 'user32::PostMessageW(p r6, i ${WM_COMMAND}, p r5, p 0)'
  ${ElseIf} $3 == "type"
  ${OrIf} $3 == "quoted"
    StrLen $4 "$3:$5:"
    StrCpy $4 $1 "" $4
    ${If} $3 == "quoted"
      StrCpy $4 '"$4"'
    ${EndIf}
    System::Call 'user32::SendMessageW(p r8, i ${WM_SETTEXT}, p 0, w r4)'
  ${ElseIf} $3 == "read"
    StrLen $4 "read:$5:"
    StrCpy $4 $1 "" $4
    System::Call 'user32::GetWindowLongW(p r8, i -16) i .r0'
    IntFmt $0 "%08X" $0
    System::Call 'user32::SendMessageW(p r8, i ${WM_GETTEXT}, p ${NSIS_MAX_STRLEN}, w .r1)'
    FileOpen $R1 $4 w
    FileWriteUTF16LE $R1 "$0$\r$\n$1$\r$\n"
    FileClose $R1
  ${Else}
    ; Posted, not sent: the page that comes next may call COM, which a
    ; program cannot while it answers another's sent message.
    System::Call 'user32::PostMessageW(p r6, i ${WM_COMMAND}, p r5, p 0)'
    ${If} $3 == "wizard"
      ${WordFind} $1 ":" "+3" $5
      StrCpy $9 1
      Call WaitFor
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  ${GetParameters} $0
  StrCpy $0 "$0 "
  StrCpy $R2 0
  StrCpy $1 ""
  ${Do}
    StrCpy $R3 $0 1 $R2
    ${If} $R3 == ""
      ${Break}
    ${EndIf}
    IntOp $R2 $R2 + 1
    ${If} $R3 == " "
      ${If} $1 != ""
        Push $0
        Push $R2
        Call Step
        Pop $R2
        Pop $0
      ${EndIf}
      StrCpy $1 ""
    ${Else}
      StrCpy $1 "$1$R3"
    ${EndIf}
  ${Loop}
FunctionEnd

Section
SectionEnd
