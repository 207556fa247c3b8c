#!/usr/bin/env bash
# Start-up of the Windows build under Wine, against a bare Win32 window under
# the same Wine (bench/win32/emptywindow.cpp: 800 x 600, the same manifest,
# nothing else), and the size of both programs.
#
#   bench/wine-startup.sh [BUILD_DIR]        (default: build-win64/)
#   ROUNDS=15 bench/wine-startup.sh          (the default)
#
# Each run is timed from the start of the wine launcher to the X server
# reporting the program's window mapped (bench/waitmapped, which then kills
# the program), in a folder holding the data files, under an Xvfb of its own.
# The Wine server of a private prefix is kept running between runs, so each
# run pays for the program, not for starting Wine; one unmeasured run of each
# warms it up. The two programs alternate (A B, then B A) round by round;
# medians over all rounds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
stpole_install_packages "${STPOLE_WINDOWS_PACKAGES[@]}" "${STPOLE_WINDOWS_TEST_PACKAGES[@]}" \
    g++ libx11-dev x11-utils
ROUNDS="${ROUNDS:-15}"

build="$(realpath -m "${1:-$root/build-win64}")"
"$root/packaging/windows/build.sh" "$build" >/dev/null
cmake --build "$build" --target emptywindow >/dev/null
stpole_exe="$build/dist/stpole.exe"
empty_exe="$build/bench/win32/emptywindow.exe"

work="$(mktemp -d)"
source "$root/tests/windows/wine.sh"
cleanup() {
    stpole_wine_end
    bench_stop_xvfbs
    rm -rf "$work"
}
trap cleanup EXIT

g++ -O2 -o "$work/waitmapped" "$root/bench/waitmapped.cpp" -lX11
stpole_wine_setup "$work/wine"

bench_start_xvfb
export DISPLAY="$bench_display"

mkdir "$work/run"
cp "$root/data/StPoleInstr.txt" "$root/data/StPoleNapoveda1.txt" "$work/run/"
cd "$work/run"
wineserver -p

stpole_title="Statické pole proměnných"
empty_title="Empty window"

# Milliseconds from the launcher's start to the mapped window.
time_one() {
    local title="$1" exe="$2" start end
    start=$(date +%s%N)
    "$work/waitmapped" "$title" wine "$exe" >/dev/null 2>&1 || return 1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

time_one "$stpole_title" "$stpole_exe" >/dev/null
time_one "$empty_title" "$empty_exe" >/dev/null
: >"$work/stpole.us"
: >"$work/empty.us"
for round in $(seq "$ROUNDS"); do
    if [ $((round % 2)) -eq 1 ]; then
        time_one "$stpole_title" "$stpole_exe" >>"$work/stpole.us"
        time_one "$empty_title" "$empty_exe" >>"$work/empty.us"
    else
        time_one "$empty_title" "$empty_exe" >>"$work/empty.us"
        time_one "$stpole_title" "$stpole_exe" >>"$work/stpole.us"
    fi
done

stpole_us="$(bench_median <"$work/stpole.us")"
empty_us="$(bench_median <"$work/empty.us")"
printf 'Start to mapped window under Wine (median of %d runs each):\n' "$ROUNDS"
awk -v s="$stpole_us" -v e="$empty_us" 'BEGIN {
    printf "  stpole.exe       %7.1f ms\n  emptywindow.exe  %7.1f ms\n  ratio            %7.2f\n",
        s / 1000, e / 1000, s / e }'
printf 'Size:\n  stpole.exe       %7d bytes\n  emptywindow.exe  %7d bytes\n' \
    "$(stat -c %s "$stpole_exe")" "$(stat -c %s "$empty_exe")"
