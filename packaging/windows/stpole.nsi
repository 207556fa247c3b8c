; The installer stpole-setup.exe, built by packaging/windows/build.sh with
; makensis (Debian's nsis):
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder with stpole.exe and the data
;            files> -DICON=<stpole.ico> -DOUTFILE=<stpole-setup.exe> stpole.nsi
;
; It installs for the current user only, into that user's own program folder,
; so a pupil's account needs no administrator. The program reads its data
; files from the working folder, so both shortcuts start it in the install
; folder.
Unicode true
; A 64-bit installer for a 64-bit program; it also runs under a 64-bit-only
; Wine, which the tests use.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE is not defined"
!endif
!ifndef ICON
  !error "ICON is not defined"
!endif
!ifndef JUDGE
  !error "JUDGE (stpole_datafiles.exe) is not defined"
!endif
!ifndef SHIPPED
  !error "SHIPPED (shipped-data.sha256) is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "stpole-setup.exe"
!endif

!define PRODUCT "Statické pole proměnných"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\stpole"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\stpole"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1029 "FileDescription" "${PRODUCT}: instalace"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "stpole"
VIAddVersionKey /LANG=1029 "LegalCopyright" "stpole"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\stpole.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

; A teacher edits the data files. Exit code of the judge (datafiles.cpp)
; in $0: 0 the file is a version a release shipped, 1 it is not, 2 it
; cannot be read (missing), anything else the judge did not run.
!macro JudgeDataFile PATH
  nsExec::Exec '"$PLUGINSDIR\datafiles.exe" "${PATH}" "$PLUGINSDIR\shipped-data.sha256"'
  Pop $0
!macroend

; Written where it is missing or still as shipped; an edited one stays, and
; this release's version goes beside it under a name that says so.
!macro InstallDataFile STEM
  !insertmacro JudgeDataFile "$INSTDIR\${STEM}.txt"
  ${If} $0 == 0
  ${OrIfNot} ${FileExists} "$INSTDIR\${STEM}.txt"
    File "/oname=$INSTDIR\${STEM}.txt" "${STAGE}\${STEM}.txt"
  ${Else}
    File "/oname=$INSTDIR\${STEM} (dodaná verze ${VERSION}).txt" "${STAGE}\${STEM}.txt"
  ${EndIf}
!macroend

; Removed only when unchanged, with the shipped copies set beside edited ones.
!macro RemoveDataFile STEM
  !insertmacro JudgeDataFile "$INSTDIR\${STEM}.txt"
  ${If} $0 == 0
    Delete "$INSTDIR\${STEM}.txt"
  ${EndIf}
  FindFirst $1 $2 "$INSTDIR\${STEM} (dodaná verze *).txt"
  ${DoWhile} $2 != ""
    !insertmacro JudgeDataFile "$INSTDIR\$2"
    ${If} $0 == 0
      Delete "$INSTDIR\$2"
    ${EndIf}
    FindNext $1 $2
  ${Loop}
  FindClose $1
!macroend

!macro UnpackJudge
  InitPluginsDir
  File "/oname=$PLUGINSDIR\datafiles.exe" "${JUDGE}"
  File "/oname=$PLUGINSDIR\shipped-data.sha256" "${SHIPPED}"
!macroend

Section "stpole"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\stpole.exe"
  !insertmacro UnpackJudge
  !insertmacro InstallDataFile "StPoleInstr"
  !insertmacro InstallDataFile "StPoleNapoveda1"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder of a shortcut is the output path in force when it is
  ; created: the install folder, where the data files are.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\stpole.exe" "" "$INSTDIR\stpole.exe" 0
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\stpole.exe" "" "$INSTDIR\stpole.exe" 0

  ; Apps & features lists it for this user, with its uninstaller.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "stpole"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\stpole.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  ; Only the files this installer put there, and the data files only as
  ; shipped: a teacher's edited ones, and the folder holding them, stay.
  !insertmacro UnpackJudge
  Delete "$INSTDIR\stpole.exe"
  !insertmacro RemoveDataFile "StPoleInstr"
  !insertmacro RemoveDataFile "StPoleNapoveda1"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
