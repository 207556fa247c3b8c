#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# CPU time of stpole left alone (its three timers running: the chart every
# second, the banner every 100 ms, the one-shot figure) against an empty
# 800 x 600 Qt window with one 100 ms timer (bench/idletimer.cpp).
#
#   bench/idle.sh [BUILD_DIR]           (default: build/)
#   SECONDS_IDLE=30 bench/idle.sh
#
# Both programs run at the same time, side by side; the CPU time each uses
# in SECONDS_IDLE seconds is read from /proc/PID/schedstat (nanoseconds on
# the CPU) after a two-second settling time, so start-up is left out.
# Offscreen, then under Xvfb, where each program has an X server of its own
# and the servers' CPU time is reported as well (drawing costs the server).
set -euo pipefail
# shellcheck source=common.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/common.sh"
bench_setup_build "${1:-}"
bench_enter_workdir
trap bench_cleanup EXIT

SECONDS_IDLE="${SECONDS_IDLE:-30}"

cpu_ns() {
    awk '{ print $1 }' "/proc/$1/schedstat"
}

# Prints the CPU milliseconds of each given pid over SECONDS_IDLE seconds.
cpu_over_window() {
    local pid before=() after=() n
    for pid in "$@"; do before+=("$(cpu_ns "$pid")"); done
    sleep "$SECONDS_IDLE"
    for pid in "$@"; do after+=("$(cpu_ns "$pid")"); done
    for n in "${!before[@]}"; do
        awk -v a="${before[$n]}" -v b="${after[$n]}" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
    done
}

stop() {
    local pid
    for pid in "$@"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

report() {
    local label="$1" a="$2" b="$3"
    printf '%-24s stpole %8.1f ms   idletimer %8.1f ms   ratio %s   (CPU in %s s)\n' \
        "$label" "$a" "$b" "$(bench_ratio "$a" "$b")" "$SECONDS_IDLE"
}

# Offscreen.
QT_QPA_PLATFORM=offscreen "$STPOLE" >/dev/null 2>&1 &
sp=$!
QT_QPA_PLATFORM=offscreen "$IDLE" >/dev/null 2>&1 &
ip=$!
sleep 2
mapfile -t cpu < <(cpu_over_window "$sp" "$ip")
stop "$sp" "$ip"
report "offscreen" "${cpu[0]}" "${cpu[1]}"

# Under Xvfb, one server each.
bench_start_xvfb
sx="$bench_xvfb_pid"
QT_QPA_PLATFORM=xcb DISPLAY="$bench_display" "$STPOLE" >/dev/null 2>&1 &
sp=$!
bench_start_xvfb
ix="$bench_xvfb_pid"
QT_QPA_PLATFORM=xcb DISPLAY="$bench_display" "$IDLE" >/dev/null 2>&1 &
ip=$!
sleep 2
mapfile -t cpu < <(cpu_over_window "$sp" "$ip" "$sx" "$ix")
stop "$sp" "$ip"
report "Xvfb, program" "${cpu[0]}" "${cpu[1]}"
report "Xvfb, its X server" "${cpu[2]}" "${cpu[3]}"
report "Xvfb, program + server" "$(awk -v a="${cpu[0]}" -v b="${cpu[2]}" 'BEGIN { print a + b }')" \
    "$(awk -v a="${cpu[1]}" -v b="${cpu[3]}" 'BEGIN { print a + b }')"
