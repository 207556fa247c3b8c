#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# installer-check.sh SETUP.exe: installs silently in the Wine prefix of the
# environment (tests/windows/wine.sh) as an ordinary user, checks the files,
# the shortcuts and their working folder and the uninstall entry, then
# uninstalls and checks that all of it is gone. Then a teacher's round:
# install, edit one data file and delete the other, install again, uninstall;
# the edited file must survive both, by its checksum. Prints one line per
# check and a closing "N passed, M failed" line.
set -uo pipefail
setup="$1"
data="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)"
# shellcheck source=../../scripts/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/checks.sh"

# The user's folders as Windows names them, and where they lie in the prefix.
windows_path() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
local_appdata="$(windows_path LOCALAPPDATA)"
install_dir="$local_appdata\\Programs\\stpole"
install_unix="$(unix_path "$install_dir")"
start_menu_unix="$(unix_path "$(windows_path APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")"
desktop_unix="$(unix_path "$(windows_path USERPROFILE)\\Desktop")"
shortcut="Statické pole proměnných.lnk"

wine "$setup" /S
wineserver -w

check "installed into the user's programs folder" \
    test -f "$install_unix/stpole.exe" -a -f "$install_unix/StPoleInstr.txt" \
    -a -f "$install_unix/StPoleNapoveda1.txt" -a -f "$install_unix/uninstall.exe"

# A shortcut stores its target and its working folder as UTF-16 strings,
# each after a count that may read as one more character.
starts_in_install_dir() {
    local strings
    strings="$(strings -el "$1" 2>/dev/null)" || return 1
    strings="$(printf '%s\n' "$strings"; printf '%s\n' "$strings" | cut -c2-)"
    grep -Fxq "$install_dir\\stpole.exe" <<<"$strings" && grep -Fxq "$install_dir" <<<"$strings"
}
check "Start-menu shortcut starts stpole.exe in the install folder" \
    starts_in_install_dir "$start_menu_unix/$shortcut"
check "desktop shortcut starts stpole.exe in the install folder" \
    starts_in_install_dir "$desktop_unix/$shortcut"
check "listed for this user with its uninstaller" \
    grep -q 'stpole\\\\uninstall.exe' "$WINEPREFIX/user.reg"
check "nothing written for all users" \
    bash -c "! grep -q 'Uninstall\\\\\\\\stpole' '$WINEPREFIX/system.reg'"

wine "$install_unix/uninstall.exe" /S
wineserver -w

check "uninstall removes the program folder" test ! -e "$install_unix"
check "uninstall removes the Start-menu shortcut" test ! -e "$start_menu_unix/$shortcut"
check "uninstall removes the desktop shortcut" test ! -e "$desktop_unix/$shortcut"
check "uninstall removes the uninstall entry" \
    bash -c "! grep -q 'stpole\\\\\\\\uninstall.exe' '$WINEPREFIX/user.reg'"

# A teacher's round. The oracle is the checksum of the files in data/ and of
# the edited file as the teacher left it.
shipped_instr="$(sha "$data/StPoleInstr.txt")"
shipped_help="$(sha "$data/StPoleNapoveda1.txt")"
wine "$setup" /S
wineserver -w
check "the data files are installed as shipped" \
    bash -c "[ '$(sha "$install_unix/StPoleInstr.txt")' = '$shipped_instr' ] &&
             [ '$(sha "$install_unix/StPoleNapoveda1.txt")' = '$shipped_help' ]"
printf 'Doplnil učitel.\r\n' >>"$install_unix/StPoleInstr.txt"
edited="$(sha "$install_unix/StPoleInstr.txt")"
rm -f "$install_unix/StPoleNapoveda1.txt"

wine "$setup" /S
wineserver -w
check "a second install keeps the edited file" same_file "$install_unix/StPoleInstr.txt" "$edited"
beside=("$install_unix"/"StPoleInstr (dodaná verze "*").txt")
check "and puts the shipped version beside it, named so" \
    bash -c "[ ${#beside[@]} -eq 1 ] && [ '$(sha "${beside[0]}")' = '$shipped_instr' ]"
check "a deleted data file is installed again" \
    same_file "$install_unix/StPoleNapoveda1.txt" "$shipped_help"
check "no copy beside an unedited file" \
    bash -c "! compgen -G '$install_unix/StPoleNapoveda1 (*' >/dev/null"

wine "$install_unix/uninstall.exe" /S
wineserver -w
check "uninstall leaves the edited file and its folder" \
    same_file "$install_unix/StPoleInstr.txt" "$edited"
check "uninstall removes the unchanged files and the program" \
    bash -c "cd '$install_unix' && [ \"\$(ls -A)\" = StPoleInstr.txt ]"
check "uninstall removes the uninstall entry after a teacher's round" \
    bash -c "! grep -q 'stpole\\\\\\\\uninstall.exe' '$WINEPREFIX/user.reg'"
rm -rf "$install_unix"

checks_summary
