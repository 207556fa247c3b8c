#!/usr/bin/env bash
# Builds the Windows program and its two packages on Debian, cross-compiled
# with MinGW-w64:
#
#   packaging/windows/build.sh [BUILD_DIR]        (default: build-win64/)
#
# Makes, in BUILD_DIR/dist/:
#   stpole.exe          the program, linked statically: it needs no DLL
#                       beyond Windows' own;
#   stpole-win64.zip    a folder "stpole" with stpole.exe and the two data
#                       files, to run from a USB stick or a network share;
#   stpole-setup.exe    the installer (per user, no administrator rights,
#                       Start-menu and desktop shortcuts, an uninstaller).
# Installs what is missing first (scripts/deps.sh, STPOLE_WINDOWS_PACKAGES).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/scripts/deps.sh"
stpole_install_packages "${STPOLE_WINDOWS_PACKAGES[@]}"

build="$(realpath -m "${1:-$root/build-win64}")"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Warnings stop the build only when asked (STPOLE_WERROR=ON, as the tests do).
cmake -S "$root" --preset win64 -B "$build" -DSTPOLE_WERROR="${STPOLE_WERROR:-OFF}" \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target stpole stpole_datafiles

# A data file the installer does not know as shipped would count as a
# teacher's own on the next update and never be replaced.
shipped="$here/shipped-data.sha256"
for data in StPoleInstr.txt StPoleNapoveda1.txt; do
    sum="$(sha256sum "$root/data/$data" | cut -d' ' -f1)"
    if ! grep -q "^$sum  $data\$" "$shipped"; then
        echo "data/$data is not in $shipped; add the line: $sum  $data" >&2
        exit 1
    fi
done

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
dist="$build/dist"
stage="$build/dist-stage/stpole"
rm -rf "$dist" "$build/dist-stage"
mkdir -p "$dist" "$stage"
cp "$build/app/stpole.exe" "$dist/stpole.exe"
cp "$build/app/stpole.exe" "$root/data/StPoleInstr.txt" "$root/data/StPoleNapoveda1.txt" "$stage/"

# The zip holds one folder, so unpacking it never scatters files; -X leaves
# out Unix owners and times of access, which Windows has no use for.
(cd "$build/dist-stage" && zip -q -X -r "$dist/stpole-win64.zip" stpole)

cp "$build/packaging/windows/stpole.ico" "$build/dist-stage/stpole.ico"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/dist-stage/stpole.ico" \
    -DJUDGE="$build/packaging/windows/stpole_datafiles.exe" -DSHIPPED="$shipped" \
    -DOUTFILE="$dist/stpole-setup.exe" "$here/stpole.nsi"

ls -l "$dist"
