#!/usr/bin/env python3
"""What a screen reader reads from the running program, through AT-SPI.

The program runs under a private Xvfb and a private D-Bus session (with the
accessibility bus it activates), with Qt's accessibility always on; pyatspi,
the client screen readers use, reads the tree and listens for events while
xdotool clicks. Exits 77 (skipped) when pyatspi, dbus-run-session or an X
tool is missing.

Usage: stpole_atspi.py --program PATH --data DIR
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stpole_e2e import (GROUP_TOP, HELP_BUTTON, RANDOM_FILL_BUTTON, Results, XServer,  # noqa: E402
                        stop_process, wait_until)

SKIP = 77
INNER = "STPOLE_ATSPI_INNER"
FRAGMENT_HEADING = "Aktuální fragment programu:"
HELP_HEADING = "Nápověda k tématu pole proměnných:"
READ_BUTTON_0 = (550 + 6 + 34, GROUP_TOP + 25 + 9)


def relaunch():
    """Runs this script again under a D-Bus session of its own, with the
    system's Python (where Debian puts pyatspi)."""
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    if shutil.which("dbus-run-session") is None:
        print("skipped: dbus-run-session is missing")
        return SKIP
    env = dict(os.environ, **{INNER: "1"})
    return subprocess.run(["dbus-run-session", "--", python] + sys.argv, env=env).returncode


def find_app(pyatspi, name, timeout=20.0):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_until(look, timeout=timeout, step=0.2)


def named(root, role, name):
    """The first object below root with the role name and accessible name."""
    stack = [root]
    while stack:
        obj = stack.pop()
        if obj is None:
            continue
        if obj.getRoleName() == role and obj.name == name:
            return obj
        stack.extend(reversed([child for child in obj]))
    return None


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def inner(args):
    try:
        import pyatspi
    except ImportError:
        print("skipped: pyatspi is missing (python3-pyatspi)")
        return SKIP
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print("skipped: missing tool %s" % tool)
            return SKIP

    r = Results()
    server = XServer()
    workdir = tempfile.mkdtemp(prefix="stpole-atspi-")
    for name in ("StPoleInstr.txt", "StPoleNapoveda1.txt"):
        shutil.copy(os.path.join(args.data, name), workdir)
    env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("WAYLAND_DISPLAY", None)
    proc = subprocess.Popen([os.path.abspath(args.program)], cwd=workdir, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = find_app(pyatspi, os.path.basename(args.program))
        if app is None:
            r.fail("the program on the accessibility bus", "not found")
            return 1
        for caption in ("Dimenzování statického pole:", "Počátek index", "Konec index",
                        FRAGMENT_HEADING):
            r.check("label %r" % caption, named(app, "label", caption) is not None, True)
        memo = named(app, "text", FRAGMENT_HEADING)
        r.check("Memo1 named by its heading", memo is not None, True)
        chart = named(app, "image", "Grafické znázornění obsahu pole")
        r.check("the chart is an image", chart is not None, True)
        if memo is None or chart is None:
            return 1
        r.check("the chart describes the range", chart.description,
                ", ".join("Pole[%d] = 0" % k for k in range(11)))

        changed = []
        pyatspi.Registry.registerEventListener(
            lambda e: changed.append((e.source.name if e.source else None, e.any_data)),
            "object:text-changed:insert")

        def act():
            try:
                for point in (RANDOM_FILL_BUTTON, READ_BUTTON_0, HELP_BUTTON):
                    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]),
                                    "click", "1"], env=env, check=True)
                    time.sleep(0.7)
            finally:
                pyatspi.Registry.stop()
        threading.Thread(target=act).start()
        pyatspi.Registry.start()

        boxes = [named(app, "text", "Obsah Pole[%d]" % k) for k in range(11)]
        values = [text_of(box) for box in boxes]
        announced = dict(changed)
        # A cell the fill left at 0 has nothing new to announce.
        r.check("each value box announces its new number",
                [announced.get("Obsah Pole[%d]" % k) for k in range(11) if values[k] != "0"],
                [v for v in values if v != "0"])
        if values[0] != "0":
            r.check("the output box announces the value read",
                    announced.get("Výstupní data"), values[0])
        # The lines that changed come in one insertion, split where the
        # memo's paragraphs break; the fill's loop body is among them.
        r.check("Memo1 announces the listing",
                any(name == FRAGMENT_HEADING
                    and "    Pole[i] := Random(100);" in re.split("[\n\u2029]", text or "")
                    for name, text in changed), True)
        r.check("the chart describes the filled range", chart.description,
                ", ".join("Pole[%d] = %s" % (k, v) for k, v in enumerate(values)))
        r.check("after help Memo1 is named by the help heading",
                named(app, "text", HELP_HEADING) is not None, True)
    finally:
        stop_process(proc)
        server.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    print("%d passed, %d failed" % (r.passed, r.failed))
    return 0 if r.failed == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()
    if not os.environ.get(INNER):
        return relaunch()
    return inner(args)


if __name__ == "__main__":
    sys.exit(main())
