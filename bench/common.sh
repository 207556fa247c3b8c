# shellcheck shell=bash source-path=SCRIPTDIR
# Shared by the benchmark scripts: packages, the build, a working directory
# holding the data files, an Xvfb server and medians. Sourced, not run.
# Variables set here are read by the scripts that source it.
# shellcheck disable=SC2034

bench_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench_root="$(cd "$bench_here/.." && pwd)"
# shellcheck source=../scripts/deps.sh
source "$bench_root/scripts/deps.sh"

# Build folder: first argument of the script, else build/ of the project.
bench_setup_build() {
    bench_build="$(realpath -m "${1:-$bench_root/build}")"
    stpole_install_packages "${STPOLE_BUILD_PACKAGES[@]}" libbenchmark-dev libx11-dev \
        xvfb x11-utils xauth hyperfine time jq
    if [ ! -f "$bench_build/CMakeCache.txt" ]; then
        cmake -S "$bench_root" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$bench_build" --target benchmarks >/dev/null
    STPOLE="$bench_build/app/stpole"
    EMPTY="$bench_build/bench/emptywindow"
    FLOOR="$bench_build/bench/floor"
    IDLE="$bench_build/bench/idletimer"
    HOOK="$bench_build/bench/libfirstpaint.so"
    WAITMAPPED="$bench_build/bench/waitmapped"
    STPOLE_TITLE="Statické pole proměnných"
    EMPTY_TITLE="Empty window"
}

# A fresh working directory with the two data files; becomes the current one.
bench_enter_workdir() {
    bench_work="$(mktemp -d)"
    cp "$bench_root/data/StPoleInstr.txt" "$bench_root/data/StPoleNapoveda1.txt" "$bench_work/"
    cd "$bench_work" || return 1
    export LC_ALL=C.UTF-8
    export XDG_RUNTIME_DIR="$bench_work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Starts an Xvfb server on a free display; sets bench_display and remembers
# the pid for bench_stop_xvfbs.
bench_xvfb_pids=()
bench_start_xvfb() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    bench_xvfb_pids+=($!)
    bench_xvfb_pid=$!
    bench_display=":$n"
    for _ in $(seq 100); do
        DISPLAY="$bench_display" xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $bench_display did not start" >&2
    return 1
}

# At exit: stops the X servers and removes the working directory, unless
# BENCH_KEEP=1 asks to keep it (the raw hyperfine JSON is in results/).
bench_cleanup() {
    bench_stop_xvfbs
    if [ -n "${bench_work:-}" ]; then
        if [ "${BENCH_KEEP:-0}" = 1 ]; then
            echo "kept: $bench_work" >&2
        else
            cd / && rm -rf "$bench_work"
        fi
    fi
}

bench_stop_xvfbs() {
    local pid
    for pid in "${bench_xvfb_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    bench_xvfb_pids=()
}

# Median of the numbers on standard input, one per line.
bench_median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Nanoseconds on the CPU of all threads of a process (Qt's X connection
# reads events on a thread of its own; Wine runs a Windows process as one
# Linux process with several threads).
bench_cpu_ns() {
    cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
}

# The load average of the machine, for the record of a measurement.
bench_load() {
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
}

# a / b with three decimals.
bench_ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.3f\n", a / b }'
}

# The Windows build's benchmarks under Wine: a scratch folder ($work,
# removed at exit), bench/waitmapped built into it, a private Wine prefix
# and an Xvfb of their own ($DISPLAY).
bench_wine_start() {
    work="$(mktemp -d)"
    # shellcheck source=../tests/windows/wine.sh
    source "$bench_root/tests/windows/wine.sh"
    trap bench_wine_cleanup EXIT
    g++ -O2 -o "$work/waitmapped" "$bench_root/bench/waitmapped.cpp" -lX11
    stpole_wine_setup "$work/wine"
    bench_start_xvfb
    export DISPLAY="$bench_display"
}
bench_wine_cleanup() {
    stpole_wine_end
    bench_stop_xvfbs
    rm -rf "$work"
}
