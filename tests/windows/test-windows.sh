#!/usr/bin/env bash
# The Windows stage of ./test.sh, also runnable alone:
#
#   tests/windows/test-windows.sh [--build | --test] [BUILD_DIR]
#                                                 (default: build-win64/)
#
# 1. installs MinGW-w64, NSIS and Wine (Debian packages, scripts/deps.sh);
# 2. cross-builds stpole.exe, the zip and the installer
#    (packaging/windows/build.sh) and the widget-free tests; checks what the
#    zip holds and that the exe needs no DLL beyond Windows';
# 3. in a fresh Wine prefix of its own: runs the widget-free tests, the
#    end-to-end scenarios against stpole.exe (tests/e2e/stpole_e2e.py with
#    the Wine launcher), the window at 150 % and 200 % (hidpi_check.py), and
#    installs, checks and uninstalls the installer.
# --build does 1 and 2, --test only 3 (on a folder --build made): test.sh
# runs the tests, which mostly wait for Wine, while it builds the next stage.
# Every step runs even when an earlier one failed; exits non-zero if any did.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/scripts/deps.sh"
source "$root/scripts/stage.sh"
stpole_stage_args "$root/build-win64" "$@"
part="$stage_part" build="$stage_build"
# The tests build with warnings as errors, as the Linux stages do.
export STPOLE_WERROR="${STPOLE_WERROR:-ON}"
dist="$build/dist"
failed=()
step() { printf -- '--- %s\n' "$1"; }
finish() {
    if [ ${#failed[@]} -ne 0 ]; then
        echo "Windows stage FAILED: ${failed[*]}"
        exit 1
    fi
    echo "Windows stage passed."
    exit 0
}

build_part() {
    stpole_install_packages "${STPOLE_WINDOWS_PACKAGES[@]}" "${STPOLE_WINDOWS_TEST_PACKAGES[@]}" ||
        exit 1

    step "cross-build"
    if ! "$root/packaging/windows/build.sh" "$build" >/dev/null; then
        echo "FAILED: the Windows build"
        exit 1
    fi
    cmake --build "$build" --target windows_tests >/dev/null || failed+=("build of the tests")

    step "the exe imports only Windows' own DLLs"
    local imports dll listing expected
    imports="$(x86_64-w64-mingw32-objdump -p "$dist/stpole.exe" | sed -n 's/^\s*DLL Name: //p' |
        tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')"
    echo "imports: $imports"
    for dll in $imports; do
        case "$dll" in
            kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll | ole32.dll \
                | oleacc.dll | oleaut32.dll) ;;
            *) echo "not a DLL of Windows itself: $dll"; failed+=("imports") ;;
        esac
    done

    step "the zip"
    listing="$(unzip -Z1 "$dist/stpole-win64.zip" | sort | tr '\n' ' ')"
    expected="stpole/ stpole/StPoleInstr.txt stpole/StPoleNapoveda1.txt stpole/stpole.exe "
    echo "zip: $listing"
    [ "$listing" = "$expected" ] || { echo "expected: $expected"; failed+=("zip"); }
}

test_part() {
    work="$(mktemp -d)"
    source "$here/wine.sh"
    cleanup() {
        stpole_wine_end
        rm -rf "$work"
    }
    trap cleanup EXIT
    step "a fresh Wine prefix"
    stpole_wine_setup "$work"

    step "core and Win32 port tests under Wine"
    stpole_wine_managed N
    xvfb-run -a ctest --test-dir "$build" -L windows --output-on-failure || failed+=("unit tests")
    stpole_wine_end
    stpole_wine_managed Y

    step "end-to-end scenarios against stpole.exe under Wine"
    python3 "$root/tests/e2e/stpole_e2e.py" --program "$dist/stpole.exe" --data "$root/data" \
        --launcher "$here/wine-launch.sh" --system windows || failed+=("e2e")
    stpole_wine_end

    step "at 150 % and 200 %"
    python3 "$here/hidpi_check.py" --program "$dist/stpole.exe" --data "$root/data" \
        --launcher "$here/wine-launch.sh" || failed+=("scaling")
    stpole_wine_end

    step "the installer"
    "$here/installer-check.sh" "$dist/stpole-setup.exe" || failed+=("installer")
    stpole_wine_end
}

[ "$part" = test ] || build_part
[ "$part" = build ] || test_part
finish
