#!/usr/bin/env bash
# Start-up of the Windows build under Wine, against two references under the
# same Wine: the floor (bench/win32/floor.cpp: the same window, controls,
# fonts, texts and pixel changes with plain Win32 controls) and a bare Win32
# window (bench/win32/emptywindow.cpp: 800 x 600, the same manifest, nothing
# else); then the working set and the idle CPU of stpole.exe and the floor,
# running side by side; and the size of the programs.
#
#   bench/wine-startup.sh [BUILD_DIR]        (default: build-win64/)
#   ROUNDS=15 bench/wine-startup.sh          (the default)
#   SECONDS_IDLE=20 bench/wine-startup.sh    (the default)
#
# Each run is timed from the start of the wine launcher to the X server
# reporting the program's window mapped (bench/waitmapped, which then kills
# the program), in a folder holding the data files, under an Xvfb of its own.
# The Wine server of a private prefix is kept running between runs, so each
# run pays for the program, not for starting Wine; one unmeasured run of each
# warms it up. The programs take turns in an order that rotates round by
# round; medians over all rounds.
#
# The working set is the resident size of the program's process (Wine runs
# each Windows process as one Linux process) three seconds after its window
# is mapped; the idle CPU is the time all its threads spend on the CPU in the
# SECONDS_IDLE seconds after that, both programs running at once, with the
# banner, the chart and the figure going. The Wine server's share is not
# counted for either.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
stpole_install_packages "${STPOLE_WINDOWS_PACKAGES[@]}" "${STPOLE_WINDOWS_TEST_PACKAGES[@]}" \
    g++ libx11-dev x11-utils xdotool
ROUNDS="${ROUNDS:-15}"
SECONDS_IDLE="${SECONDS_IDLE:-20}"

build="$(realpath -m "${1:-$root/build-win64}")"
"$root/packaging/windows/build.sh" "$build" >/dev/null
cmake --build "$build" --target emptywindow floorwindow >/dev/null
stpole_exe="$build/dist/stpole.exe"
empty_exe="$build/bench/win32/emptywindow.exe"
floor_exe="$build/bench/win32/floorwindow.exe"

bench_wine_start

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

floor_title="Floor window"
programs=(stpole floor empty)
declare -A title=([stpole]="$stpole_title" [floor]="$floor_title" [empty]="$empty_title")
declare -A exe=([stpole]="$stpole_exe" [floor]="$floor_exe" [empty]="$empty_exe")

for p in "${programs[@]}"; do
    time_one "${title[$p]}" "${exe[$p]}" >/dev/null
    : >"$work/$p.us"
done
for round in $(seq "$ROUNDS"); do
    for k in 0 1 2; do
        p="${programs[$(((round + k) % 3))]}"
        time_one "${title[$p]}" "${exe[$p]}" >>"$work/$p.us"
    done
done

declare -A median
for p in "${programs[@]}"; do median[$p]="$(bench_median <"$work/$p.us")"; done
printf 'Start to mapped window under Wine (median of %d runs each):\n' "$ROUNDS"
for p in "${programs[@]}"; do
    awk -v n="$(basename "${exe[$p]}")" -v t="${median[$p]}" -v f="${median[floor]}" \
        'BEGIN { printf "  %-16s %7.1f ms  %5.2fx the floor\n", n, t / 1000, t / f }'
done

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Both at once, each waited for until its window is mapped. Wine's launcher
# execs into the program's own process, so the pid started is the program.
wine "$stpole_exe" >/dev/null 2>&1 &
stpole_pid=$!
wine "$floor_exe" >/dev/null 2>&1 &
floor_pid=$!
for t in "$stpole_title" "$floor_title"; do
    timeout 30 xdotool search --sync --onlyvisible --name "^$t\$" >/dev/null
done
sleep 3
stpole_rss="$(rss_kib "$stpole_pid")"
floor_rss="$(rss_kib "$floor_pid")"
stpole_cpu="$(bench_cpu_ns "$stpole_pid")"
floor_cpu="$(bench_cpu_ns "$floor_pid")"
sleep "$SECONDS_IDLE"
stpole_cpu=$(($(bench_cpu_ns "$stpole_pid") - stpole_cpu))
floor_cpu=$(($(bench_cpu_ns "$floor_pid") - floor_cpu))
kill "$stpole_pid" "$floor_pid" 2>/dev/null || true
wait "$stpole_pid" "$floor_pid" 2>/dev/null || true

printf 'Working set (resident, 3 s after mapping):\n'
awk -v s="$stpole_rss" -v f="$floor_rss" 'BEGIN {
    printf "  stpole.exe       %7d KiB  %5.2fx the floor\n  floorwindow.exe  %7d KiB\n", s, s / f, f }'
printf 'CPU while idle, %d s side by side:\n' "$SECONDS_IDLE"
awk -v s="$stpole_cpu" -v f="$floor_cpu" 'BEGIN {
    printf "  stpole.exe       %7.1f ms  %5.2fx the floor\n  floorwindow.exe  %7.1f ms\n",
        s / 1e6, (f > 0 ? s / f : 0), f / 1e6 }'
printf 'Size:\n'
for p in "${programs[@]}"; do
    printf '  %-16s %7d bytes\n' "$(basename "${exe[$p]}")" "$(stat -c %s "${exe[$p]}")"
done
