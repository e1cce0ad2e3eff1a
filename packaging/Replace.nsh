; Writing the copy's files so that a failure midway changes nothing: a file
; that is there is renamed to a spare name of the setup's own before the new
; one is written, "<name>.mirelka~<nnnn>" with the first number whose
; name is free (a file of that name, the user's or one a stopped setup
; left, is never touched), and every name touched is listed in
; $PLUGINSDIR\touched.txt ("old <nnnn> <path>" or "new <path>"). Once every
; file is written the spares go (Commit); when one could not be written (a
; full disk, a file where a folder goes), the new files go and the spares
; get their names back (Rollback). $Failed names the first file that could
; not be written; after it nothing more is written.

!define SPARE ".mirelka~"

Function BeginReplacing
  StrCpy $Replacing 1
  StrCpy $Failed ""
  FileOpen $Touched "$PLUGINSDIR\touched.txt" w
FunctionEnd

; $R0 a path below $INSTDIR that is about to be written -> $Spare the
; whole path it was set aside as, when it was there.
Function SetAside
  ${If} $Failed != ""
    Return
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\$R0"
    Push $R1
    Push $R2
    StrCpy $R2 1
    ${Do}
      IntFmt $R1 "%04d" $R2
      StrCpy $Spare "$INSTDIR\$R0${SPARE}$R1"
      ${IfNot} ${FileExists} $Spare
        ${Break}
      ${EndIf}
      IntOp $R2 $R2 + 1
    ${LoopUntil} $R2 > 9999
    ClearErrors
    ${If} $R2 > 9999
      SetErrors
    ${Else}
      Rename "$INSTDIR\$R0" $Spare
    ${EndIf}
    ${If} ${Errors}
      StrCpy $Failed $R0
    ${Else}
      FileWriteUTF16LE $Touched "old $R1 $R0$\r$\n"
    ${EndIf}
    Pop $R2
    Pop $R1
    ${If} $Failed != ""
      Return
    ${EndIf}
  ${Else}
    FileWriteUTF16LE $Touched "new $R0$\r$\n"
  ${EndIf}
  ClearErrors
FunctionEnd

; After the write of $R0: the error flag says whether it failed.
Function CheckWritten
  ${If} ${Errors}
  ${AndIf} $Failed == ""
    StrCpy $Failed $R0
  ${EndIf}
FunctionEnd

; $R0 = 1: every file was written, the spares go; $R0 = 0: every file
; goes back as it was.
Function EndReplacing
  StrCpy $Replacing 0
  FileClose $Touched
  FileOpen $R6 "$PLUGINSDIR\touched.txt" r
  ${Do}
    ClearErrors
    FileReadUTF16LE $R6 $R7
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${TrimNewLines} $R7 $R7
    StrCpy $R8 $R7 4
    ${If} $R8 == "old "
      StrCpy $R9 $R7 "" 9
      StrCpy $R8 $R7 4 4
      StrCpy $R8 "$INSTDIR\$R9${SPARE}$R8"
    ${Else}
      StrCpy $R9 $R7 "" 4
      StrCpy $R8 ""
    ${EndIf}
    ${If} $R0 = 1
      ${If} $R8 != ""
        Delete $R8
      ${EndIf}
    ${Else}
      Delete "$INSTDIR\$R9"
      ${If} $R8 != ""
        Rename $R8 "$INSTDIR\$R9"
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $R6
  ${If} $R0 = 0
    !insertmacro MirelkaRemoveFolders
  ${EndIf}
FunctionEnd

; A write that NSIS itself cannot finish (a full disk while a file is being
; unpacked) ends the install at once: every file goes back as it was then
; too, with the exit code of a failed write.
Function .onInstFailed
  ${If} $Replacing = 1
    StrCpy $R0 0
    Call EndReplacing
    SetErrorLevel 8
  ${EndIf}
FunctionEnd

; A file that the user does not edit: always written.
!macro MirelkaPlace RELPATH SOURCE
  StrCpy $R0 "${RELPATH}"
  Call SetAside
  ${If} $Failed == ""
    File "${SOURCE}"
    Call CheckWritten
  ${EndIf}
!macroend

; A template that the user may edit: put in place while missing, or while it
; is still as this or an earlier installed version shipped it.
!macro MirelkaPlaceEditable OUTPATH RELPATH SOURCE
  StrCpy $R0 "$INSTDIR\${RELPATH}"
  StrCpy $R5 "${RELPATH}"
  Call IsReplaceable
  ${If} $R2 = 1
    StrCpy $R0 "${RELPATH}"
    Call SetAside
    ${If} $Failed == ""
      SetOutPath "${OUTPATH}"
      File "${SOURCE}"
      Call CheckWritten
    ${EndIf}
  ${Else}
    DetailPrint "$(KeptFile)${RELPATH}"
  ${EndIf}
!macroend

; $R0 the file, $R5 its path below the folder -> $R2 = 1 when it may be replaced.
Function IsReplaceable
  StrCpy $R2 1
  ${If} ${FileExists} $R0
    Call FileHash
    StrCpy $R0 "$R0 $R5"
    StrCpy $R1 "$PLUGINSDIR\previous.txt"
    Call ListHas
    ${If} $R2 = 0
      StrCpy $R1 "$PLUGINSDIR\shipped.txt"
      Call ListHas
    ${EndIf}
  ${EndIf}
FunctionEnd

; $R5 an editable file below $INSTDIR: added to $InUse when the setup
; would replace it and it is in use.
Function AddIfReplacedAndInUse
  StrCpy $R0 "$INSTDIR\$R5"
  Call IsReplaceable
  ${If} $R2 = 1
    StrCpy $R0 $R5
    Call AddIfInUse
  ${EndIf}
FunctionEnd

; The shipped list and the copy's list of installed files, if any, in
; $PLUGINSDIR, for IsReplaceable and WriteMarker.
Function ReadLists
  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "/oname=shipped.txt" "${LISTS}/${MARKER}"
  Delete "$PLUGINSDIR\previous.txt"
  CopyFiles /SILENT "$INSTDIR\SDK\${MARKER}" "$PLUGINSDIR\previous.txt"
FunctionEnd

; The new list of installed files: the shipped one, the lines that name the
; copy's entry, the copy and its version, the SDKConfig.ini the setup made (so that the uninstaller
; removes it while it is as made), and every hash line of the previous list
; that it lacks: the uninstaller knows what each installed version shipped.
Function WriteMarker
  StrCpy $R9 "$PLUGINSDIR\marker.txt"
  CopyFiles /SILENT "$PLUGINSDIR\shipped.txt" $R9
  FileOpen $R7 $R9 a
  FileSeek $R7 0 END
  FileWrite $R7 "${ENTRY_LINE}$KeyName$\r$\n"
  FileWrite $R7 "${COPY_LINE}$CopyId$\r$\n"
  FileWrite $R7 "${VERSION_LINE}${MIRELKA_VERSION}$\r$\n"
  ${If} $ConfigHash != ""
    FileWrite $R7 "$ConfigHash SDK\SDKConfig.ini$\r$\n"
  ${EndIf}
  ClearErrors
  FileOpen $R6 "$PLUGINSDIR\previous.txt" r
  ${IfNot} ${Errors}
    StrCpy $R1 "$PLUGINSDIR\shipped.txt"
    ${Do}
      ClearErrors
      FileRead $R6 $R0
      ${If} ${Errors}
        ${Break}
      ${EndIf}
      ${TrimNewLines} $R0 $R0
      StrCpy $R3 $R0 1 64
      ${If} $R3 == " "
        Call ListHas
        ${If} $R2 = 0
          FileWrite $R7 "$R0$\r$\n"
        ${EndIf}
      ${EndIf}
    ${Loop}
    FileClose $R6
  ${EndIf}
  FileClose $R7
  StrCpy $R0 "SDK\${MARKER}"
  Call SetAside
  ${If} $Failed == ""
    CopyFiles /SILENT $R9 "$INSTDIR\SDK\${MARKER}"
    Call CheckWritten
  ${EndIf}
FunctionEnd
