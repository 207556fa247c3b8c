#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# CPU time of stpole left alone (its three timers running: the chart every
# second, the banner every 100 ms, the one-shot figure) against three
# references, all running at the same time, side by side:
#   floor             (bench/floor.cpp) the same window with plain Qt
#                     widgets and the same pixel changes: a banner character
#                     every 100 ms, the chart with its title every second,
#                     the figure once;
#   floor --chart-once the same, but the chart is painted once: after its
#                     first second stpole's chart shows the same pixels every
#                     second, so this is the floor for a program that knows;
#   idletimer         (bench/idletimer.cpp) an empty 800 x 600 window with
#                     one 100 ms timer that draws nothing.
#
#   bench/idle.sh [BUILD_DIR]           (default: build/)
#   SECONDS_IDLE=30 REPEATS=3 bench/idle.sh
#   PAIR=1 bench/idle.sh                stpole and floor --chart-once only
#
# Four programs waking ten times a second contend for the two cores; with
# PAIR=1 each of the two compared has a core of its own.
#
# The CPU time each uses in SECONDS_IDLE seconds is read from
# /proc/PID/task/*/schedstat (nanoseconds on the CPU, all threads) after a two-second settling
# time, so start-up is left out; REPEATS fresh sets of programs, then the
# median of each ratio. Offscreen, then under Xvfb, where each program has an
# X server of its own and the servers' CPU time is reported as well (drawing
# costs the server).
set -euo pipefail
# shellcheck source=common.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/common.sh"
bench_setup_build "${1:-}"
bench_enter_workdir
trap bench_cleanup EXIT


# Prints the CPU milliseconds of each given pid over SECONDS_IDLE seconds.
cpu_over_window() {
    local pid before=() after=() n
    for pid in "$@"; do before+=("$(bench_cpu_ns "$pid")"); done
    sleep "$SECONDS_IDLE"
    for pid in "$@"; do after+=("$(bench_cpu_ns "$pid")"); done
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

SECONDS_IDLE="${SECONDS_IDLE:-30}"
REPEATS="${REPEATS:-3}"
PAIR="${PAIR:-0}"
if [ "$PAIR" = 1 ]; then programs=(stpole floor-once); else programs=(stpole floor floor-once idletimer); fi
out="$bench_work/results"
mkdir -p "$out"

# One set: the programs side by side on PLATFORM (offscreen or xcb).
# Appends one line per round to $out/PLATFORM-program (and -server under
# Xvfb): their CPU times in ms, in the order of $programs.
idle_round() {
    local platform="$1" pids=() servers=() args name count="${#programs[@]}"
    for name in "${programs[@]}"; do
        case $name in
            stpole) args=("$STPOLE") ;;
            floor) args=("$FLOOR") ;;
            floor-once) args=("$FLOOR" --chart-once) ;;
            idletimer) args=("$IDLE") ;;
        esac
        if [ "$platform" = xcb ]; then
            bench_start_xvfb
            servers+=("$bench_xvfb_pid")
            QT_QPA_PLATFORM=xcb DISPLAY="$bench_display" "${args[@]}" >/dev/null 2>&1 &
        else
            QT_QPA_PLATFORM=offscreen "${args[@]}" >/dev/null 2>&1 &
        fi
        pids+=($!)
    done
    sleep 2
    mapfile -t cpu < <(cpu_over_window "${pids[@]}" "${servers[@]}")
    stop "${pids[@]}"
    bench_stop_xvfbs
    echo "${cpu[*]:0:count}" >>"$out/$platform-program"
    if [ "$platform" = xcb ]; then
        echo "${cpu[*]:count:count}" >>"$out/$platform-server"
        awk -v a="${cpu[*]:0:count}" -v b="${cpu[*]:count:count}" 'BEGIN { n = split(a, x, " "); split(b, y, " ")
            for (k = 1; k <= n; ++k) printf "%s%.1f", (k > 1 ? " " : ""), x[k] + y[k]; print "" }' \
            >>"$out/$platform-both"
    fi
}

# The medians of a results file: CPU ms of each program and stpole's ratio to
# each of the others (the median of the rounds' ratios).
report() {
    local label="$1" file="$2" k line
    line="$(printf '%-24s stpole %7.1f ms' "$label" "$(awk '{ print $1 }' "$file" | bench_median)")"
    for k in $(seq 2 "${#programs[@]}"); do
        line+="$(printf ' | %s %7.1f ms  ratio %.3f' "${programs[k - 1]/floor-once/floor --chart-once}" \
            "$(awk -v k="$k" '{ print $k }' "$file" | bench_median)" \
            "$(awk -v k="$k" '{ if ($k > 0) print $1 / $k }' "$file" | bench_median)")"
    done
    printf '%s  (CPU in %s s, median of %d)\n' "$line" "$SECONDS_IDLE" "$(wc -l <"$file")"
}

bench_load
for _ in $(seq "$REPEATS"); do
    idle_round offscreen
    idle_round xcb
done
report "offscreen" "$out/offscreen-program"
report "Xvfb, program" "$out/xcb-program"
report "Xvfb, its X server" "$out/xcb-server"
report "Xvfb, program + server" "$out/xcb-both"
bench_load
