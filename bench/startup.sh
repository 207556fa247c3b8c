#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Start-up time and peak memory of stpole against three references, all
# unchanged programs run in alternation in a folder that holds the data files:
#   floor       (bench/floor.cpp) the same 800 x 600 window with Qt's plain
#               widgets in place of stpole's, the same fonts and texts: what
#               any Qt program showing this window pays;
#   empty       (bench/emptywindow.cpp) an empty 800 x 600 window;
#   empty+text  (emptywindow --text) the empty window with one line in the
#               window font: the font set-up any window with text pays.
#
#   bench/startup.sh [BUILD_DIR]        (default: build/)
#   ROUNDS=10 RUNS=3 RSS_ROUNDS=5 bench/startup.sh   (the defaults)
#
# Time, with hyperfine (ROUNDS rounds of RUNS runs of each, medians over all):
#   first-frame: the process from start to the end of its first painted
#     frame, then a normal exit. libfirstpaint.so (bench/firstpaint.cpp) is
#     preloaded into every program; it quits once the first paint of a
#     top-level window is done. Offscreen and under Xvfb.
#   mapped: under Xvfb only, bench/waitmapped starts the program, waits for
#     the X server to report its window mapped, then kills it (SIGKILL).
#     Nothing is loaded into the program.
# Peak resident memory, alternating the four RSS_ROUNDS times, medians:
#   at the first frame: /usr/bin/time -v around the first-frame run;
#   after 5 s: VmHWM of the running program after five seconds.
# Each line gives stpole's figure and its ratio to each reference.
set -euo pipefail
# shellcheck source=common.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/common.sh"
bench_setup_build "${1:-}"
bench_enter_workdir
trap bench_cleanup EXIT

ROUNDS="${ROUNDS:-10}"
RUNS="${RUNS:-3}"
RSS_ROUNDS="${RSS_ROUNDS:-5}"
out="$bench_work/results"
mkdir -p "$out"

bench_start_xvfb
xdisplay="$bench_display"

# One series of ROUNDS hyperfine rounds, each running stpole, the floor,
# the empty window and the empty window with text RUNS times (in blocks,
# A B C D A B C D). LABEL, then the four commands, each a single string run
# without a shell.
time_set() {
    local label="$1" r
    for r in $(seq "$ROUNDS"); do
        # A round with a failed run is left out and said so, not fatal.
        if ! hyperfine -N --style none --warmup 1 --runs "$RUNS" --export-json "$out/$label-$r.json" \
            -n stpole "$2" -n floor "$3" -n empty "$4" -n text "$5" >/dev/null 2>>"$out/hyperfine.log"; then
            rm -f "$out/$label-$r.json"
            echo "$label: round $r left out: $(tail -n 2 "$out/hyperfine.log" | tr '\n' ' ')" >&2
        fi
    done
    local name m=() runs
    for name in stpole floor empty text; do
        m+=("$(jq -r --arg n "$name" '.results[] | select(.command == $n) | .times[]' \
            "$out/$label"-*.json | bench_median)")
    done
    runs="$(jq -r '.results[0].times[]' "$out/$label"-*.json | wc -l)"
    printf '%-24s stpole %6.1f ms | floor %6.1f ms  ratio %s | empty %6.1f ms  ratio %s | empty+text %6.1f ms  ratio %s  (%d runs each)\n' \
        "$label" "$(bench_ms "${m[0]}")" "$(bench_ms "${m[1]}")" "$(bench_ratio "${m[0]}" "${m[1]}")" \
        "$(bench_ms "${m[2]}")" "$(bench_ratio "${m[0]}" "${m[2]}")" \
        "$(bench_ms "${m[3]}")" "$(bench_ratio "${m[0]}" "${m[3]}")" "$runs"
}

bench_ms() {
    awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'
}

offscreen="env QT_QPA_PLATFORM=offscreen LD_PRELOAD=$HOOK"
onx="env QT_QPA_PLATFORM=xcb DISPLAY=$xdisplay LD_PRELOAD=$HOOK"
wait_x="env QT_QPA_PLATFORM=xcb DISPLAY=$xdisplay $WAITMAPPED"

bench_load
echo "Start-up, median over alternating rounds (hyperfine):"
time_set "first-frame offscreen" "$offscreen $STPOLE" "$offscreen $FLOOR" "$offscreen $EMPTY" \
    "$offscreen $EMPTY --text"
time_set "first-frame Xvfb" "$onx $STPOLE" "$onx $FLOOR" "$onx $EMPTY" "$onx $EMPTY --text"
time_set "mapped Xvfb (waitmapped)" "$wait_x '$STPOLE_TITLE' $STPOLE" "$wait_x '$STPOLE_TITLE' $FLOOR" \
    "$wait_x '$EMPTY_TITLE' $EMPTY" "$wait_x '$EMPTY_TITLE' $EMPTY --text"

# Peak RSS in KiB of one first-frame run.
peak_first_frame() {
    local log="$out/time.log"
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>&1
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$log"
}

# VmHWM in KiB of a program after five seconds of running.
peak_after_5s() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 5
    awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

rss_set() {
    local label="$1" fn="$2" envs="$3" r
    : >"$out/rss-a" && : >"$out/rss-b" && : >"$out/rss-c" && : >"$out/rss-d"
    for r in $(seq "$RSS_ROUNDS"); do
        # shellcheck disable=SC2086
        $fn env $envs "$STPOLE" >>"$out/rss-a"
        # shellcheck disable=SC2086
        $fn env $envs "$FLOOR" >>"$out/rss-b"
        # shellcheck disable=SC2086
        $fn env $envs "$EMPTY" >>"$out/rss-c"
        # shellcheck disable=SC2086
        $fn env $envs "$EMPTY" --text >>"$out/rss-d"
    done
    local a b c d
    a="$(bench_median <"$out/rss-a")"
    b="$(bench_median <"$out/rss-b")"
    c="$(bench_median <"$out/rss-c")"
    d="$(bench_median <"$out/rss-d")"
    printf '%-24s stpole %5.1f MiB | floor %5.1f MiB  ratio %s | empty %5.1f MiB  ratio %s | empty+text %5.1f MiB  ratio %s  (%d runs each)\n' \
        "$label" "$(bench_mib "$a")" "$(bench_mib "$b")" "$(bench_ratio "$a" "$b")" \
        "$(bench_mib "$c")" "$(bench_ratio "$a" "$c")" \
        "$(bench_mib "$d")" "$(bench_ratio "$a" "$d")" "$RSS_ROUNDS"
}

bench_mib() {
    awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'
}

echo
echo "Peak resident memory, median over alternating runs:"
rss_set "first frame offscreen" peak_first_frame "QT_QPA_PLATFORM=offscreen LD_PRELOAD=$HOOK"
rss_set "first frame Xvfb" peak_first_frame "QT_QPA_PLATFORM=xcb DISPLAY=$xdisplay LD_PRELOAD=$HOOK"
rss_set "after 5 s offscreen" peak_after_5s "QT_QPA_PLATFORM=offscreen"
rss_set "after 5 s Xvfb" peak_after_5s "QT_QPA_PLATFORM=xcb DISPLAY=$xdisplay"
bench_load
