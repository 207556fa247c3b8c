#!/usr/bin/env python3
"""End-to-end test of the built program, the way a person meets it.

The program runs under an X server of its own (Xvfb, no window manager, so the
window lies at 0,0 and client coordinates are screen coordinates), in a
temporary working directory holding the data files. It is driven with real X
input (xdotool) and checked by what shows: screen pixels (ImageMagick's
import) and texts copied through the clipboard (xclip).

Only the Python standard library and Debian's packages xvfb, xdotool, xclip,
imagemagick and libx11 are used.

The same scenarios check the Windows build under Wine: --launcher names the
command that runs the program (tests/windows/wine-launch.sh), --system windows
the few things that differ there (the window frame Wine draws, the place of
the track bars' thumbs, the system's wording and paths, closing boxes).

Usage: stpole_e2e.py --program PATH --data DIR [--launcher CMD] [--system linux|windows]
Prints one line per check and a closing "N passed, M failed" line; the exit
code is 0 only when every check passed, 77 when a tool is missing (skipped).
"""

import argparse
import ctypes
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

# --- Layout of the running window (client coordinates = screen coordinates) --

WINDOW_TITLE = "Statické pole proměnných"
BOX_TITLE = "stpole"

GROUP_TOP = 260
INPUT_GROUP_LEFT = 202     # GroupBox4 "Vstupní data"
WRITE_GROUP_LEFT = 350     # GroupBox2 "Zápis do pole"
VALUE_GROUP_LEFT = 450     # GroupBox1 "Obsah pole"
GROUP_HEIGHT = 297
IMAGE_LEFT, IMAGE_TOP = 9, 390

INPUT_BOX = (INPUT_GROUP_LEFT + 8 + 31, GROUP_TOP + 143 + 10)   # Edit14's centre
EDIT1 = (221 + 18, 37 + 10)
EDIT2 = (221 + 18, 64 + 10)
MEMO1 = (300 + 245, 35 + 150)
HELP_BUTTON = (715 + 37, 8 + 12)
# Button25 and Button26, 180 x 25 at x = 8, 45 and 85 below the groups' top.
RANDOM_FILL_BUTTON = (8 + 90, GROUP_TOP + 45 + 12)
REVERSE_BUTTON = (8 + 90, GROUP_TOP + 85 + 12)
# The credit banner's 20th and last character, at x = 20 * 8, y = 600 - 51.
BANNER_LAST = (160, 549, 8, 13)
# The track bars: TrackBar1 on 56,35 and TrackBar2 on 56,65, both 150 x 33;
# the thumb's centre runs from x = 63 at the minimum to x = 198 at the maximum.
TRACKBAR1_TOP = 35
TRACKBAR2_TOP = 65


def thumb(bar_top, position, minimum=0, maximum=10):
    """Centre of a track bar's thumb: a click there does not move it."""
    first, last = SYSTEM.thumb_range
    x = first if maximum == minimum else first + (last - first) * (position - minimum) // (maximum - minimum)
    return (x, bar_top + 12)

VALUE_BOX_COLOUR = (255, 255, 205)
CHART_BACKGROUND = (255, 255, 225)
BAR_COLOUR = (155, 0, 0)
BLUE = (0, 0, 255)
INSTRUCTIONS_BACKGROUND = (225, 255, 255)


def write_button(k):
    """Centre of write button k (69 x 19 at +6, +25 + 24k in GroupBox2)."""
    return (WRITE_GROUP_LEFT + 6 + 34, GROUP_TOP + 25 + 24 * k + 9)


def write_button_face(k):
    """A point on write button k's face clear of its caption."""
    return (WRITE_GROUP_LEFT + 6 + 4, GROUP_TOP + 25 + 24 * k + 9)


def value_box(k):
    """A point inside value box k (49 x 21 at +16, +24 + 24k in GroupBox1)."""
    return (VALUE_GROUP_LEFT + 16 + 24, GROUP_TOP + 24 + 24 * k + 10)


def value_box_blank(k):
    """A point inside value box k right of any short number."""
    return (VALUE_GROUP_LEFT + 16 + 42, GROUP_TOP + 24 + 24 * k + 10)


def bar_point(k, height_above_baseline):
    """Screen point inside bar k's fill at the given height over the baseline."""
    return (IMAGE_LEFT + 14 * k + 16, IMAGE_TOP + 140 - height_above_baseline)


def declaration(lower, upper):
    return ["var", "  Pole:array[%d..%d] of integer;" % (lower, upper)]


def write_listing(lower, upper, k):
    return declaration(lower, upper) + [
        " ",
        "Procedure TForm1.Button%dClick(Sender: TObject);" % (k + 1),
        "begin",
        "  Pole[%d] := StrToInt(Form1.Edit1.Text);" % k,
        "end;",
    ]


def decoded_lines(path):
    """The lines a text file shows in a memo (UTF-8 with its mark here)."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    text = data.decode("utf-8")
    # The final line end is part of the text: an empty last line follows it.
    return text.replace("\r\n", "\n").replace("\r", "\n").split("\n")


# --- What differs between the systems the program is built for ----------------


class Linux:
    """The Qt build, run directly."""
    # No window manager draws a frame, so the client area is the window:
    # at 0,0 with the outer size 800 x 600.
    client_geometry = (0, 0, 800, 600)
    # The thumb's centre at the minimum and at the maximum.
    thumb_range = (63, 198)
    missing_file = "No such file or directory"
    find_by_pid = True

    @staticmethod
    def full_path(workdir, name):
        return os.path.join(os.path.realpath(workdir), name)

    @staticmethod
    def close_box(session, box):
        session.keys("Return")


class Windows:
    """The Win32 build under Wine. With no window manager Wine keeps its own
    frame out of the X window: an outer 800 x 600 at 0,0 shows as a client
    area of 792 x 573 at 4,23 (4-pixel borders, a 19-pixel caption). Its
    windows belong to Wine's processes, so they are found by name."""
    client_geometry = (4, 23, 792, 573)
    thumb_range = (69, 192)
    missing_file = "File not found"
    find_by_pid = False

    @staticmethod
    def full_path(workdir, name):
        # Wine shows the Unix file system as drive Z:.
        return "Z:" + os.path.join(os.path.realpath(workdir), name).replace("/", "\\")

    @staticmethod
    def close_box(session, box):
        # Keys reach a Wine window only under the pointer (there is no window
        # manager to give it the focus), and after Ctrl+C Wine's box lets
        # Return pass; a click on OK is what a pupil does anyway.
        x, y, width, height = session.geometry(box)
        session.xdotool("mousemove", str(x + width // 2), str(y + height - 20), "click", "1")
        session.settle()


SYSTEM = Linux


# --- The X server, the program and the tools -----------------------------------


def stop_process(proc):
    """Ends a child we started, by its own process id: politely, then firmly."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()

class XServer:
    """A private Xvfb on a display it picks itself; stopped by its own id."""

    def __init__(self, size="1024x768"):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise RuntimeError("Xvfb did not report a display")
        self.display = ":" + number.decode().strip()

    def stop(self):
        stop_process(self.proc)


class Image:
    """A screen shot as RGB pixels, read in the window's client coordinates."""

    def __init__(self, ppm, origin=(0, 0)):
        self.origin = origin
        # Binary PPM: "P6", width, height, maximum, then the pixels.
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise RuntimeError("unexpected screen shot format %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[pos + 1:]

    def pixel(self, x, y):
        x, y = x + self.origin[0], y + self.origin[1]
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def region(self, x, y, w, h):
        return [self.pixel(x + dx, y + dy) for dy in range(h) for dx in range(w)]


def wait_until(predicate, timeout=15.0, step=0.1):
    """Polls until predicate() gives a true value (returned) or time runs out."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


class Session:
    """The program under test in its own working directory on a display."""

    def __init__(self, program, display, workdir, launcher=()):
        self.display = display
        self.workdir = workdir
        # Where the main window's client area lies on the screen.
        self.origin = (0, 0)
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)
        runtime = os.path.join(workdir, ".runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env.update(DISPLAY=display, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=runtime)
        self.log = open(os.path.join(workdir, ".stpole.log"), "wb")
        self.proc = subprocess.Popen(list(launcher) + [program], cwd=workdir, env=self.env,
                                     stdout=self.log, stderr=subprocess.STDOUT)

    # Tools
    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed: %s" % (args[0], result.stderr.decode(errors="replace")))
        return result.stdout.decode("utf-8", errors="replace")

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check)

    def visible_windows(self):
        """(id, name) of every mapped window of the program (on its private
        display every named window is the program's)."""
        if SYSTEM.find_by_pid:
            out = self.xdotool("search", "--onlyvisible", "--pid", str(self.proc.pid), check=False)
        else:
            out = self.xdotool("search", "--onlyvisible", "--name", ".", check=False)
        windows = []
        for line in out.split():
            name = self.xdotool("getwindowname", line, check=False).rstrip("\n")
            windows.append((line, name))
        return windows

    def window_named(self, name):
        for wid, title in self.visible_windows():
            if title == name:
                return wid
        return None

    def geometry(self, wid):
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def shot(self):
        data = subprocess.run(["import", "-display", self.display, "-window", "root",
                               "-depth", "8", "ppm:-"],
                              env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=30, check=True).stdout
        return Image(data, self.origin)

    def click(self, point):
        x, y = point[0] + self.origin[0], point[1] + self.origin[1]
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        self.settle()

    def focus_without_click(self, point):
        """Gives a button the focus with a press that is dragged off it before
        the release, which presses nothing."""
        x, y = point[0] + self.origin[0], point[1] + self.origin[1]
        self.xdotool("mousemove", str(x), str(y), "mousedown", "1")
        self.xdotool("mousemove", str(x - 80), str(y), "mouseup", "1")
        self.settle()

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)
        self.settle()

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)
        self.settle()

    def settle(self):
        """A short pause after input; every check that follows polls or
        reads back what the program shows."""
        time.sleep(0.05)

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
        return result.stdout.decode("utf-8", errors="replace") if result.returncode == 0 else None

    def copy(self, keys=("ctrl+a", "ctrl+c"), at=None):
        """Clicks at a control (if given), selects all and copies; returns the
        clipboard once the program has answered."""
        before = self.clipboard()
        if at is not None:
            self.click(at)
        self.keys(*keys)
        text = wait_until(lambda: (lambda now: now if now != before else None)(self.clipboard()),
                          timeout=3.0, step=0.05)
        return text if text is not None else self.clipboard()

    def text_of(self, point):
        return self.copy(at=point)

    def lines_of(self, point):
        text = self.text_of(point)
        return None if text is None else text.split("\n")

    def set_input(self, text):
        self.click(INPUT_BOX)
        self.keys("ctrl+a", "BackSpace")
        if text:
            self.type(text)

    def point_at(self, wid):
        """Puts the pointer over a window (a box), where keys then go."""
        x, y, width, height = self.geometry(wid)
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 3))
        self.settle()

    def close_window(self, wid):
        """What the close button of a window manager does: WM_DELETE_WINDOW."""
        send_delete_window(self.display, int(wid))

    def wait_exit(self, timeout=20.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        stop_process(self.proc)
        self.log.close()

    def output(self):
        with open(os.path.join(self.workdir, ".stpole.log"), "rb") as f:
            return f.read().decode(errors="replace")


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_window(display, window):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError("cannot open display " + display)
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        x11.XFlush(dpy)
    finally:
        x11.XCloseDisplay(dpy)


# --- Checks ---------------------------------------------------------------------

class Results:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, actual, expected):
        if actual == expected:
            self.passed += 1
            print("PASS  %s" % name)
        else:
            self.failed += 1
            print("FAIL  %s\n      actual:   %r\n      expected: %r" % (name, actual, expected))
        sys.stdout.flush()
        return actual == expected

    def fail(self, name, why):
        self.failed += 1
        print("FAIL  %s: %s" % (name, why))
        sys.stdout.flush()


LAUNCHER = ()


def launcher_command(text):
    """The launcher's words; a relative path to it holds from here, not
    from the program's working folder."""
    words = shlex.split(text)
    if words and os.path.exists(words[0]):
        words[0] = os.path.abspath(words[0])
    return tuple(words)


def start(program, display, data_dir, files):
    workdir = tempfile.mkdtemp(prefix="stpole-e2e-")
    for name in files:
        shutil.copy(os.path.join(data_dir, name), workdir)
    return Session(program, display, workdir, LAUNCHER)


def main_window(session, timeout=20.0):
    """The main window once it shows; from then on points are its client's."""
    wid = wait_until(lambda: session.window_named(WINDOW_TITLE), timeout=timeout)
    if wid:
        session.origin = session.geometry(wid)[:2]
    return wid


def read_box(session, box):
    """The error box's text, copied with Ctrl+C."""
    session.point_at(box)
    return session.copy(keys=("ctrl+c",))


def check_box(r, s, what, message):
    """The error box appears, Ctrl+C copies the message in the box's frame,
    and it closes."""
    box = wait_until(lambda: s.window_named(BOX_TITLE), timeout=10)
    if not box:
        r.fail("error box for " + what, "no window named %r" % BOX_TITLE)
        return
    rule = "---------------------------\n"
    r.check("error box text through Ctrl+C: " + what, read_box(s, box),
            rule + "stpole\n" + rule + message + "\n" + rule + "OK   \n" + rule)
    SYSTEM.close_box(s, box)
    r.check("error box closes: " + what,
            wait_until(lambda: s.window_named(BOX_TITLE) is None, timeout=10), True)


def scenario_normal_run(r, program, display, data_dir):
    """One session: start, write, rejected write, range by keys, help, close."""
    s = start(program, display, data_dir, ["StPoleInstr.txt", "StPoleNapoveda1.txt"])
    try:
        wid = main_window(s)
        started = time.monotonic()
        if not wid:
            r.fail("the main window appears", "no window named %r; output:\n%s"
                   % (WINDOW_TITLE, s.output()))
            return
        r.check("window title", s.xdotool("getwindowname", wid).rstrip("\n"), WINDOW_TITLE)
        r.check("window at 0,0 with outer size 800 x 600", s.geometry(wid), SYSTEM.client_geometry)
        if SYSTEM is Linux:
            # What task bars and Alt+Tab show (the Qt build sets it on X11).
            icon = s.run("xprop", "-id", wid, "_NET_WM_ICON", check=False)
            r.check("the window's icon for task bars",
                    ["Icon (%d x %d)" % (n, n) in icon for n in (64, 128)], [True, True])

        # About a second after start, Timer1 draws the blue figure: the left
        # riser at x = 310 shows in the gap between the groups.
        blue = wait_until(lambda: s.shot().pixel(310, 300) == BLUE)
        r.check("blue data-flow figure after start at (310, 300)", bool(blue), True)

        img = s.shot()
        r.check("value box colour", img.pixel(*value_box_blank(0)), VALUE_BOX_COLOUR)
        r.check("chart background inside Image1",
                img.pixel(IMAGE_LEFT + 160, IMAGE_TOP + 80), CHART_BACKGROUND)
        r.check("chart fills 178 x 156 (last inner pixel)",
                img.pixel(IMAGE_LEFT + 176, IMAGE_TOP + 154), CHART_BACKGROUND)
        r.check("start listing in Memo1", s.lines_of(MEMO1), declaration(0, 10))

        # A write: 123 cannot come from Timer1 (0..99), so its tick is seen
        # when Edit14 changes.
        s.set_input("123")
        s.click(write_button(3))
        r.check("written value in value box 3", s.text_of(value_box(3)), "123")
        img = s.shot()
        r.check("bar 3 filled near its top", img.pixel(*bar_point(3, 120)), BAR_COLOUR)
        r.check("bar 3 filled near the baseline", img.pixel(*bar_point(3, 2)), BAR_COLOUR)
        r.check("no bar 3 above its value", img.pixel(*bar_point(3, 125)), CHART_BACKGROUND)
        r.check("no bar 2", img.pixel(*bar_point(2, 60)), CHART_BACKGROUND)
        # The write drew the chart without its title; Timer2 puts the blue
        # title back within a second.
        title = wait_until(lambda: BLUE in s.shot().region(IMAGE_LEFT + 12, IMAGE_TOP + 3, 160, 11),
                           timeout=3.0)
        r.check("blue chart title over the chart", bool(title), True)
        # By now the banner has typed its whole line once, in black or a red
        # (smoothed edges blend it with the grey window).
        time.sleep(max(0.0, started + 2.5 - time.monotonic()))
        r.check("the banner's last character is drawn",
                any(g == b and g < 128 for _, g, b in s.shot().region(*BANNER_LAST)), True)
        r.check("write listing in Memo1", s.lines_of(MEMO1), write_listing(0, 10, 3))
        renewed = wait_until(lambda: (lambda t: t if t not in (None, "123") else None)(
            s.text_of(INPUT_BOX)))
        r.check("Timer1 renews Edit14 after the write with 0..99",
                renewed is not None and renewed.isdigit() and 0 <= int(renewed) <= 99, True)

        # A rejected write: the error box, copied with Ctrl+C, and nothing changed.
        chart_before = s.shot().region(IMAGE_LEFT, IMAGE_TOP + 20, 178, 136)
        s.set_input("abc")
        s.click(write_button(0))
        check_box(r, s, "a rejected write", "''abc'' is not a valid integer value.")
        r.check("cell 0 unchanged after the rejected write", s.text_of(value_box(0)), "0")
        r.check("Memo1 unchanged after the rejected write", s.lines_of(MEMO1),
                write_listing(0, 10, 3))
        r.check("Edit14 keeps the rejected text", s.text_of(INPUT_BOX), "abc")
        r.check("chart unchanged after the rejected write",
                s.shot().region(IMAGE_LEFT, IMAGE_TOP + 20, 178, 136) == chart_before, True)

        # A write by Enter on the focused write button.
        s.set_input("45")
        s.focus_without_click(write_button(1))
        r.check("a press dragged off the button writes nothing", s.text_of(value_box(1)), "0")
        s.set_input("45")
        s.focus_without_click(write_button(1))
        s.keys("Return")
        r.check("Enter on the focused write button writes", s.text_of(value_box(1)), "45")

        # The range by keyboard. A click on the thumb does not move it.
        s.click(thumb(TRACKBAR2_TOP, 10))
        s.keys("Left", "Left", "Left")
        r.check("Edit2 echoes U = 7", s.text_of(EDIT2), "7")
        r.check("declaration 0..7", s.lines_of(MEMO1), declaration(0, 7))
        img = s.shot()
        group_background = img.pixel(WRITE_GROUP_LEFT + 40, GROUP_TOP + GROUP_HEIGHT - 8)
        r.check("write button 7 still shows",
                img.pixel(*write_button_face(7)) != group_background, True)
        r.check("write button 8 hidden: group background",
                img.pixel(*write_button_face(8)), group_background)
        r.check("value box 7 still shows", img.pixel(*value_box_blank(7)), VALUE_BOX_COLOUR)
        r.check("value box 8 hidden",
                img.pixel(*value_box_blank(8)) != VALUE_BOX_COLOUR, True)

        s.click(thumb(TRACKBAR1_TOP, 0))
        s.keys("Right", "Right", "Right", "Right")
        r.check("Edit1 echoes L = 4", s.text_of(EDIT1), "4")
        r.check("declaration 4..7", s.lines_of(MEMO1), declaration(4, 7))
        img = s.shot()
        r.check("value box 3 hidden", img.pixel(*value_box_blank(3)) != VALUE_BOX_COLOUR, True)
        r.check("write button 3 hidden", img.pixel(*write_button_face(3)), group_background)
        r.check("value box 4 shows", img.pixel(*value_box_blank(4)), VALUE_BOX_COLOUR)
        r.check("bar 3 left the chart with its cell",
                img.pixel(*bar_point(3, 60)), CHART_BACKGROUND)

        # End pushes L past U: U follows to 10, one cell remains. (Reading a
        # text box took the focus, so the thumb is clicked again first.)
        s.click(thumb(TRACKBAR1_TOP, 4))
        s.keys("End")
        r.check("End: Edit1 = 10", s.text_of(EDIT1), "10")
        r.check("End: Edit2 follows to 10", s.text_of(EDIT2), "10")
        r.check("declaration 10..10", s.lines_of(MEMO1), declaration(10, 10))
        img = s.shot()
        r.check("only value box 10 shows",
                [img.pixel(*value_box_blank(k)) == VALUE_BOX_COLOUR for k in range(11)],
                [k == 10 for k in range(11)])
        s.click(thumb(TRACKBAR1_TOP, 10))
        s.keys("Home")
        r.check("Home: declaration 0..10", s.lines_of(MEMO1), declaration(0, 10))
        r.check("cell 3 kept its value outside the range", s.text_of(value_box(3)), "123")

        # Reverse on 0..10: cell 3 goes to cell 7, and the chart follows at once.
        # (The shot comes first: Timer2 redraws the chart every second anyway.)
        s.click(REVERSE_BUTTON)
        img = s.shot()
        r.check("reverse: bar 7 drawn", img.pixel(*bar_point(7, 120)), BAR_COLOUR)
        r.check("reverse: bar 3 gone", img.pixel(*bar_point(3, 60)), CHART_BACKGROUND)
        r.check("reverse: cell 7 holds what cell 3 held", s.text_of(value_box(7)), "123")
        r.check("reverse: cell 3 holds what cell 7 held", s.text_of(value_box(3)), "0")

        # Help.
        s.click(HELP_BUTTON)
        r.check("help text in Memo1", s.lines_of(MEMO1),
                decoded_lines(os.path.join(data_dir, "StPoleNapoveda1.txt")))

        # Closing the window ends the process with exit code 0.
        s.close_window(wid)
        r.check("closing the window: exit code 0", s.wait_exit(), 0)
    finally:
        s.stop()
        shutil.rmtree(s.workdir, ignore_errors=True)


def scenario_missing_instructions(r, program, display, data_dir):
    """No instructions file: the box comes before the window, then the design
    layout. No help file either: the help button reports it."""
    s = start(program, display, data_dir, [])
    try:
        first = wait_until(s.visible_windows, timeout=20)
        r.check("first window shown is the error box",
                [name for _, name in first or []], [BOX_TITLE])
        path = SYSTEM.full_path(s.workdir, "StPoleInstr.txt")
        box = s.window_named(BOX_TITLE)
        copied = read_box(s, box) if box else None
        r.check("missing instructions message", (copied or "").split("\n")[3:4],
                ['Cannot open file "%s". %s.' % (path, SYSTEM.missing_file)])
        if box:
            SYSTEM.close_box(s, box)
        wid = main_window(s)
        if not wid:
            r.fail("main window after the box", "no window; output:\n" + s.output())
            return
        r.check("window size after a failed start", s.geometry(wid), SYSTEM.client_geometry)
        r.check("Memo1 keeps its design text at its design place",
                s.text_of((160 + 90, 376 + 100)), "Memo1")
        r.check("Memo2 keeps its design text", s.text_of((8 + 100, 109 + 60)), "Memo2")
        img = s.shot()
        r.check("Memo2 got its light cyan background",
                img.pixel(8 + 270, 109 + 120), INSTRUCTIONS_BACKGROUND)
        first_value_box = (448 + 3 + 30, 88 + 21 + 10)
        r.check("value box at its design place with its design text",
                s.text_of(first_value_box), "Edit3")
        r.check("value box on the window colour, not yellow",
                img.pixel(448 + 3 + 55, 88 + 21 + 10) != VALUE_BOX_COLOUR, True)

        # The help button (design caption "Button1", same place) with no file.
        s.click(HELP_BUTTON)
        box = wait_until(lambda: s.window_named(BOX_TITLE), timeout=10)
        if not box:
            r.fail("error box for a missing help file", "no box")
        else:
            copied = read_box(s, box)
            help_path = SYSTEM.full_path(s.workdir, "StPoleNapoveda1.txt")
            r.check("missing help message", (copied or "").split("\n")[3:4],
                    ['Cannot open file "%s". %s.' % (help_path, SYSTEM.missing_file)])
            SYSTEM.close_box(s, box)
            wait_until(lambda: s.window_named(BOX_TITLE) is None, timeout=10)
        r.check("Memo1 unchanged after the failed help", s.text_of((160 + 90, 376 + 100)),
                "Memo1")
        s.close_window(wid)
        r.check("closing after a failed start: exit code 0", s.wait_exit(), 0)
    finally:
        s.stop()
        shutil.rmtree(s.workdir, ignore_errors=True)


def scenario_random_starts(r, program, display, data_dir):
    """Two starts, a random fill in each: the numbers differ."""
    filled = []
    for _ in range(2):
        s = start(program, display, data_dir, ["StPoleInstr.txt", "StPoleNapoveda1.txt"])
        try:
            wid = main_window(s)
            if not wid:
                r.fail("the main window appears", "output:\n" + s.output())
                return
            s.click(RANDOM_FILL_BUTTON)
            filled.append([s.text_of(value_box(k)) for k in range(6)])
            s.close_window(wid)
            s.wait_exit()
        finally:
            s.stop()
            shutil.rmtree(s.workdir, ignore_errors=True)
    print("      random fills: %s" % filled)
    r.check("two starts fill different numbers", filled[0] != filled[1], True)


def scenario_hostile_input(r, program, display, data_dir):
    """Markup typed into Edit14 naming a FIFO, and a FIFO as the help file."""
    s = start(program, display, data_dir, ["StPoleInstr.txt"])
    # Windows has no FIFO in a folder: a named pipe lives only under
    # \\.\pipe\, never under a file's name in the working folder, so the
    # help file's part has no Windows counterpart and is left out there
    # (tst_win32files refuses a pipe opened by its own name). The markup
    # then names a file that is not there.
    fifo_help = SYSTEM is Linux
    try:
        wid = main_window(s)
        if not wid:
            r.fail("the main window appears", "no window; output:\n" + s.output())
            return
        if fifo_help:
            os.mkfifo(os.path.join(s.workdir, "StPoleNapoveda1.txt"))
        # Timer1's first tick rewrites Edit14: type after it.
        wait_until(lambda: s.shot().pixel(310, 300) == BLUE)

        # Shown as markup, this would open the FIFO and wait for ever.
        typed = "<img src=StPoleNapoveda1.txt><b>5</b>"
        s.set_input(typed)
        s.click(write_button(0))
        check_box(r, s, "markup input, copied as typed",
                  "''%s'' is not a valid integer value." % typed)

        # The help file is a FIFO: refused at once, without waiting for a writer.
        if fifo_help:
            s.click(HELP_BUTTON)
            check_box(r, s, "a FIFO as the help file",
                      'Cannot open file "%s". No such device or address.'
                      % SYSTEM.full_path(s.workdir, "StPoleNapoveda1.txt"))
        r.check("Edit14 keeps the markup as typed", s.text_of(INPUT_BOX), typed)
        s.close_window(wid)
        r.check("closing after hostile input: exit code 0", s.wait_exit(), 0)
    finally:
        s.stop()
        shutil.rmtree(s.workdir, ignore_errors=True)


def scenario_no_display(r, program, display, data_dir):
    """No display to open: one line on standard error and exit code 1."""
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["QT_QPA_PLATFORM"] = "xcb"
    result = subprocess.run([program], cwd=data_dir, env=env, capture_output=True, text=True,
                            timeout=30)
    lines = result.stderr.splitlines()
    r.check("no display: exit code 1", result.returncode, 1)
    r.check("no display: one line on standard error", len(lines), 1)
    r.check("no display: the line says so",
            bool(lines) and lines[0].startswith("stpole: cannot open the display: "), True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--launcher", default="",
                        help="command that runs the program, e.g. tests/windows/wine-launch.sh")
    parser.add_argument("--system", choices=("linux", "windows"), default="linux")
    args = parser.parse_args()
    global SYSTEM, LAUNCHER
    SYSTEM = Windows if args.system == "windows" else Linux
    LAUNCHER = launcher_command(args.launcher)

    for tool in ("Xvfb", "xdotool", "xclip", "import"):
        if shutil.which(tool) is None:
            print("skipped: missing tool %s (scripts/deps.sh installs it)" % tool)
            return 77

    results = Results()
    server = XServer()
    try:
        scenarios = [scenario_normal_run, scenario_missing_instructions, scenario_random_starts,
                     scenario_hostile_input]
        # A Windows program always has its desktop to open; under Wine,
        # without an X display, Wine itself decides what happens, not the
        # program. So the missing display is the Qt build's case only.
        if SYSTEM is Linux:
            scenarios.append(scenario_no_display)
        for scenario in scenarios:
            print("== %s" % scenario.__doc__.split("\n")[0])
            try:
                scenario(results, os.path.abspath(args.program), server.display,
                         os.path.abspath(args.data))
            except Exception:  # a broken scenario is a failure, the others still run
                results.fail(scenario.__name__, traceback.format_exc())
    finally:
        server.stop()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
