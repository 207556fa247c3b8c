#!/usr/bin/env bash
# Whether two builds of stpole.exe show the same pixels under Wine: each is
# started in turn in one Wine prefix and Xvfb, with the shipped data files,
# and its window photographed three times: three seconds after it maps (the
# figure, the chart and its title drawn), after a write (123 into Pole[3]),
# and after a read of Pole[3]. The banner's letters and colours and the
# numbers in Edit1 and the input box (Edit14, refilled at random by the
# first timer) change with time, so they are painted over in both pictures
# before the pixels are counted.
#
#   bench/win32/compare-screens.sh OLD.exe NEW.exe [OUT_DIR]
#
# Prints the number of differing pixels for each moment and exits 1 when
# any differs; the pictures are kept in OUT_DIR (default: a folder in /tmp,
# named at the end).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
# shellcheck source=bench/common.sh source-path=SCRIPTDIR
source "$root/bench/common.sh"
stpole_install_packages "${STPOLE_WINDOWS_TEST_PACKAGES[@]}" x11-utils

[ $# -ge 2 ] || { echo "usage: $0 OLD.exe NEW.exe [OUT_DIR]" >&2; exit 2; }
programs=("$(realpath "$1")" "$(realpath "$2")")
out="$(realpath -m "${3:-$(mktemp -d /tmp/stpole-screens.XXXXXX)}")"
mkdir -p "$out"

bench_wine_start
title="Statické pole proměnných"

# Client coordinates, as the design has them (x1 y1 x2 y2, inclusive): the
# banner's line 51 pixels above the outer bottom edge, Edit1, and Edit14 in
# GroupBox4 at 202,260.
masks=(0 530 240 572 219 35 260 60 208 401 274 426)
write_input=(239 413)   # Edit14's centre
write_button=(390 366)  # "Pole[3]" in GroupBox2 at 350,260
read_button=(590 366)   # "Pole[3]" in GroupBox3 at 550,260

shoot() {
    import -window "$1" -depth 8 "ppm:$out/$2.ppm"
}

click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
}

# The window's client area is the X window Wine maps, so window pixels are
# client coordinates; clicks go to the root at the window's place.
for n in 0 1; do
    mkdir -p "$work/run$n"
    cp "$root/data/StPoleInstr.txt" "$root/data/StPoleNapoveda1.txt" "$work/run$n/"
    (cd "$work/run$n" && exec wine "${programs[$n]}" >/dev/null 2>&1) &
    pid=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -1)"
    sleep 3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shoot "$window" "start$n"
    click $((X + write_input[0])) $((Y + write_input[1]))
    xdotool key ctrl+a
    xdotool type --delay 30 123
    click $((X + write_button[0])) $((Y + write_button[1]))
    # The write draws the chart without its title; the next second's timer
    # puts the title back.
    sleep 1.5
    shoot "$window" "write$n"
    click $((X + read_button[0])) $((Y + read_button[1]))
    sleep 1.5
    shoot "$window" "read$n"
    kill "$pid" 2>/dev/null || true
    wineserver -k >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
    xdotool mousemove 0 0
done

status=0
for moment in start write read; do
    differing="$(PYTHONPATH="$root/tests/e2e" python3 - "$out/${moment}0.ppm" \
        "$out/${moment}1.ppm" "${masks[@]}" <<'PY'
import sys

from stpole_e2e import Image

a, b = (Image(open(path, "rb").read()) for path in sys.argv[1:3])
if (a.width, a.height) != (b.width, b.height):
    print("sizes %dx%d and %dx%d:" % (a.width, a.height, b.width, b.height), a.width * a.height)
    sys.exit()
boxes = [tuple(map(int, sys.argv[3 + k:7 + k])) for k in range(0, len(sys.argv) - 3, 4)]
count, first = 0, None
for y in range(a.height):
    for x in range(a.width):
        if a.pixel(x, y) != b.pixel(x, y) and not any(
                x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in boxes):
            count += 1
            first = first or (x, y)
print(count if not count else "%d (the first at %d,%d):" % (count, *first))
PY
)"
    printf '%-6s %s differing pixels\n' "$moment" "$differing"
    [ "$differing" = 0 ] || status=1
done
echo "pictures in $out"
exit "$status"
