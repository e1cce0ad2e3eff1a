; SDK\Mirelka-uninstall.exe: starts the uninstaller proper (Mirelka-uninstall.dat,
; which the setup writes) and waits for it. The uninstaller runs from a copy in
; the temporary folder so that it can remove SDK; started directly, an NSIS
; uninstaller would make that copy itself and end at once with exit code 0.
; This program hands its command line (/S) on and ends with its exit code.
; Its own file goes after it ended: the copy, started once more, waits for
; that. Built by packaging/make-setup.sh with OUTDIR, SOURCE and the version.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SilentInstall silent
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh

Name "Mirelka"
OutFile "${OUTDIR}/Mirelka-uninstall.exe"
Icon "${SOURCE}/starter/Velmar.ico"

VIProductVersion "${MIRELKA_VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Mirelka"
VIAddVersionKey /LANG=1033 "CompanyName" "Orvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Mirelka uninstaller"
VIAddVersionKey /LANG=1033 "FileVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${MIRELKA_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 Orvane and Mirelka contributors, MIT License"

Function .onInit
  ; Started from Explorer, this program's working folder is SDK: neither it
  ; nor the uninstaller it starts may hold SDK, which goes at the end.
  SetOutPath "$TEMP"
  ${GetParameters} $R0
  GetTempFileName $R1
  Delete $R1
  StrCpy $R1 "$R1.exe"
  ClearErrors
  CopyFiles /SILENT "$EXEDIR\Mirelka-uninstall.dat" $R1
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} $R1
    ; No uninstaller beside this program: nothing was installed here.
    SetErrorLevel 2
    Quit
  ${EndIf}
  ClearErrors
  ExecWait '"$R1" $R0 _?=$EXEDIR' $R2
  ${If} ${Errors}
    StrCpy $R2 2
  ${EndIf}
  ${If} ${FileExists} "$EXEDIR\Mirelka-uninstall.dat"
    Delete $R1
  ${Else}
    System::Call 'kernel32::GetCurrentProcessId() i .R3'
    Exec '"$R1" /AFTER=$R3 _?=$EXEDIR'
  ${EndIf}
  SetErrorLevel $R2
  Quit
FunctionEnd

Section
SectionEnd
