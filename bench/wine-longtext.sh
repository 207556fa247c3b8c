#!/usr/bin/env bash
# Start-up of the Windows build under Wine with an instructions file that is
# one long line, against a start with the shipped file, in one run: from the
# start of the wine launcher to the X server reporting the window mapped
# (bench/waitmapped, which gives up after 20 s).
#
#   bench/wine-longtext.sh [BUILD_DIR]           (default: build-win64/)
#   OTHER_EXE=old/stpole.exe bench/wine-longtext.sh
#                       also times another build of the program, side by side
#   ROUNDS=3 SIZES="65536 262144 1048576 8388608" (the defaults)
#   SECONDS_IDLE=10 (the default)
#
# The long line is Czech words and spaces in UTF-8 with its mark, as a
# teacher's file might hold, filled to exactly the size (8 MiB is the largest
# data file the program reads). Per size: the median over the rounds and the
# difference from the normal start, in milliseconds; "> 20 s" where the
# window was not mapped within 20 s. Then, with the largest file, the CPU
# time each build spends in the SECONDS_IDLE seconds from one second after
# its window is mapped, alone on the X server (all its threads; the Wine
# server's share is not counted).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
# shellcheck source=common.sh
source "$here/common.sh"
stpole_install_packages "${STPOLE_WINDOWS_PACKAGES[@]}" "${STPOLE_WINDOWS_TEST_PACKAGES[@]}" \
    g++ libx11-dev x11-utils xdotool
ROUNDS="${ROUNDS:-3}"
SECONDS_IDLE="${SECONDS_IDLE:-10}"
SIZES="${SIZES:-65536 262144 1048576 8388608}"

build="$(realpath -m "${1:-$root/build-win64}")"
"$root/packaging/windows/build.sh" "$build" >/dev/null
declare -A exe=([new]="$build/dist/stpole.exe")
builds=(new)
if [ -n "${OTHER_EXE:-}" ]; then
    exe[other]="$(realpath "$OTHER_EXE")"
    builds+=(other)
fi

bench_wine_start
wineserver -p

title="Statické pole proměnných"
# One folder per row, each with the help file and its instructions file.
rows=(normal)
mkdir "$work/normal"
cp "$root/data/StPoleInstr.txt" "$root/data/StPoleNapoveda1.txt" "$work/normal/"
for size in $SIZES; do
    rows+=("$size")
    mkdir "$work/$size"
    cp "$root/data/StPoleNapoveda1.txt" "$work/$size/"
    python3 - "$size" "$work/$size/StPoleInstr.txt" <<'EOF'
import sys
size, path = int(sys.argv[1]), sys.argv[2]
words = "Počáteční index pole určuje první prvek, který se zapíše do buňky ".encode()
data = b"\xef\xbb\xbf" + words * (size // len(words) + 1)
data = data[:size]
# No character cut in two at the end.
while data[-1] & 0xC0 == 0x80 or data[-1] >= 0xC0:
    data = data[:-1] + b"x"
open(path, "wb").write(data)
EOF
done

# Milliseconds from the launcher's start to the mapped window, or "-".
time_one() {
    local dir="$1" program="$2" start end
    start=$(date +%s%N)
    if (cd "$dir" && "$work/waitmapped" "$title" wine "$program" >/dev/null 2>&1); then
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
    else
        echo -
    fi
}

for b in "${builds[@]}"; do time_one "$work/normal" "${exe[$b]}" >/dev/null; done
declare -A median
for row in "${rows[@]}"; do
    for b in "${builds[@]}"; do : >"$work/$b.$row.ms"; done
    for round in $(seq "$ROUNDS"); do
        for b in "${builds[@]}"; do
            time_one "$work/$row" "${exe[$b]}" >>"$work/$b.$row.ms"
        done
    done
    for b in "${builds[@]}"; do
        if grep -q -- - "$work/$b.$row.ms"; then
            median[$b.$row]=-
        else
            median[$b.$row]="$(printf '%.0f' "$(bench_median <"$work/$b.$row.ms")")"
        fi
    done
done

printf 'Start to mapped window under Wine, instructions file as one line (median of %d):\n' "$ROUNDS"
printf '  %-10s' "file"
for b in "${builds[@]}"; do printf '  %-26s' "$b (${exe[$b]##*/})"; done
printf '\n'
for row in "${rows[@]}"; do
    printf '  %-10s' "$row"
    for b in "${builds[@]}"; do
        m="${median[$b.$row]}"
        base="${median[$b.normal]}"
        if [ "$m" = - ]; then
            printf '  %-26s' "> 20 s"
        elif [ "$row" = normal ] || [ "$base" = - ]; then
            printf '  %-26s' "$m ms"
        else
            printf '  %-26s' "$m ms (+$((m - base)) ms)"
        fi
    done
    printf '\n'
done

# Wine's launcher execs into the program's own process, so the pid started
# is the program.
largest="${rows[${#rows[@]} - 1]}"
title_pattern="^$title\$"
printf 'CPU in %d s from one second after the window is mapped, file %s:\n' "$SECONDS_IDLE" "$largest"
for b in "${builds[@]}"; do
    (cd "$work/$largest" && exec wine "${exe[$b]}" >/dev/null 2>&1) &
    pid=$!
    if timeout 30 xdotool search --sync --onlyvisible --name "$title_pattern" >/dev/null; then
        sleep 1
        before="$(bench_cpu_ns "$pid")"
        sleep "$SECONDS_IDLE"
        after="$(bench_cpu_ns "$pid")"
        awk -v b="$b (${exe[$b]##*/})" -v ns=$((after - before)) \
            'BEGIN { printf "  %-26s %9.1f ms\n", b, ns / 1e6 }'
    else
        printf '  %-26s not mapped within 30 s\n' "$b (${exe[$b]##*/})"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done
