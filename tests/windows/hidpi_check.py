#!/usr/bin/env python3
"""The Windows build at 150 % and 200 %: the layout scales with the monitor.

Runs stpole.exe under Wine (the prefix of the environment, see
tests/windows/wine.sh) with the system's dots per inch set to 144 and then
192, and checks by screen pixels that the controls, the chart and the
data-flow figure lie at the scaled places, and that the chart is drawn at
the monitor's resolution (its outline is as wide as the scale), not
enlarged from 96 dots per inch. Uses the helpers of tests/e2e/stpole_e2e.py.

Usage: hidpi_check.py --program stpole.exe --data DIR --launcher CMD
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import stpole_e2e as e2e  # noqa: E402


def set_dpi(dpi):
    subprocess.run(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=60)
    subprocess.run(["wineserver", "-w"], check=False, timeout=60)


def check_scale(r, program, display, data_dir, scale):
    """One start at the scale; points are the 96-dpi ones times the scale."""
    def at(x, y):
        return (round(x * scale), round(y * scale))

    s = e2e.start(program, display, data_dir, ["StPoleInstr.txt", "StPoleNapoveda1.txt"])
    name = "%d %%" % round(scale * 100)
    try:
        wid = e2e.main_window(s)
        if not wid:
            r.fail(name + ": the main window appears", s.output())
            return
        width, height = s.geometry(wid)[2:]
        # The client area of an outer 800 x 600, less the frame, scaled.
        r.check(name + ": the window grew with the scale",
                (width > 792 * scale - 20, height > 573 * scale - 40), (True, True))
        blue = e2e.wait_until(lambda: s.shot().pixel(*at(310, 300)) == e2e.BLUE)
        r.check(name + ": data-flow riser at the scaled place", bool(blue), True)
        img = s.shot()
        r.check(name + ": value box 0 at the scaled place",
                img.pixel(*at(*e2e.value_box_blank(0))), e2e.VALUE_BOX_COLOUR)
        r.check(name + ": chart background at the scaled place",
                img.pixel(*at(e2e.IMAGE_LEFT + 160, e2e.IMAGE_TOP + 80)), e2e.CHART_BACKGROUND)
        # The chart's left outline, drawn at the monitor's resolution: as
        # many dark pixels across as the scale makes of one.
        left = round(e2e.IMAGE_LEFT * scale)
        y = round((e2e.IMAGE_TOP + 80) * scale)
        dark = [x for x in range(left - 2, left + 6) if sum(img.pixel(x, y)) < 150]
        r.check(name + ": chart outline %d pixels wide" % round(scale), len(dark), round(scale))
        s.close_window(wid)
        r.check(name + ": closing gives exit code 0", s.wait_exit(), 0)
    finally:
        s.stop()
        shutil.rmtree(s.workdir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--launcher", required=True)
    args = parser.parse_args()
    e2e.SYSTEM = e2e.Windows
    e2e.LAUNCHER = e2e.launcher_command(args.launcher)

    results = e2e.Results()
    # Room for the window at 200 %.
    server = e2e.XServer("1800x1400")
    try:
        for dpi in (144, 192):
            set_dpi(dpi)
            check_scale(results, os.path.abspath(args.program), server.display,
                        os.path.abspath(args.data), dpi / 96)
    finally:
        set_dpi(96)
        server.stop()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
