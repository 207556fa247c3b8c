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
#   OTHER_EXE=old/stpole.exe bench/wine-startup.sh
#                                           (another build of stpole.exe,
#                                            timed and measured beside)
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
[ -z "${OTHER_EXE:-}" ] || OTHER_EXE="$(realpath "$OTHER_EXE")"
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
if [ -n "${OTHER_EXE:-}" ]; then
    programs+=(other)
    title[other]="$stpole_title"
    exe[other]="$OTHER_EXE"
fi

for p in "${programs[@]}"; do
    time_one "${title[$p]}" "${exe[$p]}" >/dev/null
    : >"$work/$p.us"
done
for round in $(seq "$ROUNDS"); do
    for k in "${!programs[@]}"; do
        p="${programs[$(((round + k) % ${#programs[@]}))]}"
        time_one "${title[$p]}" "${exe[$p]}" >>"$work/$p.us"
    done
done

declare -A median
for p in "${programs[@]}"; do median[$p]="$(bench_median <"$work/$p.us")"; done
printf 'Start to mapped window under Wine (median of %d runs each; %s):\n' "$ROUNDS" "$(bench_load)"
for p in "${programs[@]}"; do
    awk -v n="$([ "$p" = other ] && echo "other build" || basename "${exe[$p]}")" -v t="${median[$p]}" -v f="${median[floor]}" \
        'BEGIN { printf "  %-16s %7.1f ms  %5.2fx the floor\n", n, t / 1000, t / f }'
done

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Both at once, each waited for until its window is mapped. Wine's launcher
# execs into the program's own process, so the pid started is the program.
wine "$stpole_exe" >/dev/null 2>&1 &
stpole_pid=$!
wine "$floor_exe" >/dev/null 2>&1 &
floor_pid=$!
other_pid=""
if [ -n "${OTHER_EXE:-}" ]; then
    wine "${exe[other]}" >/dev/null 2>&1 &
    other_pid=$!
fi
timeout 30 xdotool search --sync --onlyvisible --name "^$floor_title\$" >/dev/null
# Both builds of stpole show the same title: wait until each has its window.
for _ in $(seq 300); do
    [ "$(xdotool search --onlyvisible --name "^$stpole_title\$" | wc -l)" -ge \
        "$([ -n "$other_pid" ] && echo 2 || echo 1)" ] && break
    sleep 0.1
done
sleep 3
measured=(stpole floor)
declare -A pid=([stpole]="$stpole_pid" [floor]="$floor_pid")
[ -z "$other_pid" ] || { measured+=(other); pid[other]="$other_pid"; }
declare -A rss cpu
for p in "${measured[@]}"; do
    rss[$p]="$(rss_kib "${pid[$p]}")"
    cpu[$p]="$(bench_cpu_ns "${pid[$p]}")"
done
sleep "$SECONDS_IDLE"
for p in "${measured[@]}"; do cpu[$p]=$(($(bench_cpu_ns "${pid[$p]}") - cpu[$p])); done
for p in "${measured[@]}"; do kill "${pid[$p]}" 2>/dev/null || true; done
for p in "${measured[@]}"; do wait "${pid[$p]}" 2>/dev/null || true; done

declare -A label=([stpole]="stpole.exe" [floor]="floorwindow.exe" [other]="other build")
printf 'Working set (resident, 3 s after mapping):\n'
for p in "${measured[@]}"; do
    awk -v n="${label[$p]}" -v s="${rss[$p]}" -v f="${rss[floor]}" 'BEGIN {
        printf "  %-16s %7d KiB  %5.2fx the floor\n", n, s, s / f }'
done
printf 'CPU while idle, %d s side by side:\n' "$SECONDS_IDLE"
for p in "${measured[@]}"; do
    awk -v n="${label[$p]}" -v s="${cpu[$p]}" -v f="${cpu[floor]}" 'BEGIN {
        printf "  %-16s %7.1f ms  %5.2fx the floor\n", n, s / 1e6, (f > 0 ? s / f : 0) }'
done
printf 'Size:\n'
for p in "${programs[@]}"; do
    printf '  %-16s %7d bytes\n' "$(basename "${exe[$p]}")" "$(stat -c %s "${exe[$p]}")"
done
