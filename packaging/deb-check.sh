#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# A teacher's edits and the Debian package: builds the .deb, makes a newer
# release of it (next version, a changed instructions file), and in a dpkg
# database of its own (dpkg --root, so the machine's packages are never
# touched) installs, edits, upgrades, removes and purges. The data files are
# conffiles under /etc/stpole: the upgrade keeps the edited file and puts the
# new one beside it as .dpkg-dist, a removal keeps it, a purge removes it.
# Prints one line per check and "N passed, M failed". Needs root, as dpkg.
#
#   packaging/deb-check.sh [BUILD_DIR]        (default: build/)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }

cmake --build "$build" --target stpole >/dev/null || { echo "FAILED: the build" >&2; exit 1; }
(cd "$build" && cpack -G DEB >/dev/null) || { echo "FAILED: cpack" >&2; exit 1; }
# shellcheck disable=SC2012  # the newest package cpack wrote
deb="$(ls -t "$build"/stpole_*.deb | head -1)"

work="$(mktemp -d /tmp/stpole-deb-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The newer release: the same package with the next version and an
# instructions file its authors changed.
dpkg-deb -R "$deb" "$work/newer"
sed -i 's/^Version: \(.*\)$/Version: \1+1/' "$work/newer/DEBIAN/control"
printf 'Nov\xc3\xbd odstavec od autor\xc5\xaf.\r\n' >>"$work/newer/etc/stpole/StPoleInstr.txt"
(cd "$work/newer" && find etc usr -type f -exec md5sum {} + >DEBIAN/md5sums)
dpkg-deb --build --root-owner-group "$work/newer" "$work/newer.deb" >/dev/null

# shellcheck source=../scripts/checks.sh
source "$root/scripts/checks.sh"

target="$work/root"
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
touch "$target/var/lib/dpkg/status"
# The Qt libraries and fonts it depends on belong to the machine, not to
# this private database.
pkg() { dpkg --root="$target" --force-depends "$@"; }
etc="$target/etc/stpole"
shipped_instr="$(sha "$root/data/StPoleInstr.txt")"
shipped_help="$(sha "$root/data/StPoleNapoveda1.txt")"
newer_instr="$(sha "$work/newer/etc/stpole/StPoleInstr.txt")"

pkg -i "$deb" >"$work/install.log" 2>&1 || cat "$work/install.log"
check "the data files are installed under /etc/stpole as shipped" \
    bash -c "[ '$(sha "$etc/StPoleInstr.txt")' = '$shipped_instr' ] &&
             [ '$(sha "$etc/StPoleNapoveda1.txt")' = '$shipped_help' ]"
conffiles="$(dpkg-query --admindir="$target/var/lib/dpkg" -W -f='${Conffiles}' stpole)"
check "both are conffiles" \
    bash -c "grep -q ' /etc/stpole/StPoleInstr.txt ' <<<'$conffiles ' &&
             grep -q ' /etc/stpole/StPoleNapoveda1.txt ' <<<'$conffiles '"
check "the desktop entry starts the program there" \
    grep -qx 'Path=/etc/stpole' "$target/usr/share/applications/stpole.desktop"

printf 'Doplnil u\xc4\x8ditel.\r\n' >>"$etc/StPoleInstr.txt"
edited="$(sha "$etc/StPoleInstr.txt")"

# --force-confold answers dpkg's question the way its default does: keep
# the teacher's file.
pkg --force-confold -i "$work/newer.deb" >"$work/upgrade.log" 2>&1 || cat "$work/upgrade.log"
check "the upgrade asks about the edited file" \
    grep -q "Configuration file '/etc/stpole/StPoleInstr.txt'" "$work/upgrade.log"
check "and keeps it" same_file "$etc/StPoleInstr.txt" "$edited"
check "the new release's file is beside it" same_file "$etc/StPoleInstr.txt.dpkg-dist" "$newer_instr"
check "the unedited file is as shipped" same_file "$etc/StPoleNapoveda1.txt" "$shipped_help"

pkg -r stpole >"$work/remove.log" 2>&1 || cat "$work/remove.log"
check "removing the package keeps the edited file" same_file "$etc/StPoleInstr.txt" "$edited"
check "but not the program" test ! -e "$target/usr/bin/stpole"

pkg -P stpole >"$work/purge.log" 2>&1 || cat "$work/purge.log"
check "purging removes the data files" test ! -e "$etc/StPoleInstr.txt" -a ! -e "$etc/StPoleNapoveda1.txt"

checks_summary
