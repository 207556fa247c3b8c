#!/usr/bin/env bash
# installer-check.sh SETUP.exe: installs silently in the Wine prefix of the
# environment (tests/windows/wine.sh) as an ordinary user, checks the files,
# the shortcuts and their working folder and the uninstall entry, then
# uninstalls and checks that all of it is gone. Prints one line per check and
# a closing "N passed, M failed" line.
set -uo pipefail
setup="$1"
passed=0
failures=0
check() {
    local name="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS  $name"
    else
        failures=$((failures + 1))
        echo "FAIL  $name"
    fi
}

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

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
