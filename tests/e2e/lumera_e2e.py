"""Driving the real reader on an X display: starting it with private settings, real keys and
clicks through xdotool, screenshots, quitting with Ctrl+Q and reading what it stored.

A scenario is a small script run as `python3 scenario.py <path of lumera>` on a display (ctest
runs it on an X display of its own, see lumera_e2e_test in CMakeLists.txt):

    from lumera_e2e import Settings, fail, start_reader

    with Settings() as settings:
        reader = start_reader(settings)
        reader.keys("Right")
        reader.quit()
        if settings.values()["Lesson"] == 0:
            fail("no article stored")

The Windows program (a path ending in .exe) runs under Wine in the same way: each Settings is
then a fresh Wine prefix, and the stored values are read from the prefix's registry.

Keys and clicks are sent at once, with no pause after them: the reader takes them in the order
they were sent. What a scenario then checks it waits for (wait_for), as long as it may take under
load. A key meant for a dialog waits for the dialog and gives it the keyboard first (press), since
a key that comes before the dialog has it goes to the window beneath.

Only the standard library is used; xdotool, ImageMagick's convert and Wine come from scripts/deps.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "lumera"
WINE = PROGRAM.lower().endswith(".exe")  # the Windows program, run under Wine
KEY = "HKEY_CURRENT_USER\\Software\\Brannick\\Lumera"
# Seconds in which what must not happen (a box that must not open) would have happened: nothing
# shows that it never will, so a check of it waits this long.
QUIET = 0.5
ARROW_GREEN = (0x00, 0x80, 0x00)  # the arrows of the toolbar's first and third buttons


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def xdotool(*arguments):
    """What xdotool printed; fails when it fails, except for a search that found nothing (its
    status 1), which gives an empty answer."""
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30)
    if result.returncode != 0 and not (arguments[0] == "search" and not result.stdout.strip()):
        fail("xdotool %s ended with status %d: %s"
             % (" ".join(arguments), result.returncode, result.stderr.strip()))
    return result.stdout.strip()


class Settings:
    """A private settings folder (XDG_CONFIG_HOME) and runtime folder for the runs of a scenario;
    every reader started with it keeps its user.reg there. For the Windows program, a Wine prefix
    of its own instead (WineSettings)."""

    def __new__(cls):
        if cls is Settings and WINE:
            return super().__new__(WineSettings)
        return super().__new__(cls)

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="lumera-e2e-")
        self.config = os.path.join(self.folder, "config")
        self.runtime = os.path.join(self.folder, "run")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        return self

    def __exit__(self, *exception):
        shutil.rmtree(self.folder, ignore_errors=True)

    def environment(self):
        env = dict(os.environ, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime)
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def command(self, program=None):
        """The command line that starts a program (the reader by default) with these settings."""
        return [program or PROGRAM]

    def file(self):
        return os.path.join(self.config, "lumera", "user.reg")

    def text(self):
        try:
            with open(self.file(), encoding="utf-8") as stored:
                return stored.read()
        except FileNotFoundError:
            return ""

    def values(self):
        """The values of the program's settings key: numbers for dwords, bytes for hex."""
        values = {}
        in_key = False
        # A long hex value goes on over lines that end with a backslash.
        for line in self.text().replace("\\\n", "").splitlines():
            if line.startswith("["):
                in_key = line.lower() == "[%s]" % KEY.lower()
                continue
            match = re.match(r'"([^"]+)"=(dword|hex):?(.*)$', line)
            if in_key and match:
                name, kind, data = match.groups()
                if kind == "dword":
                    values[name] = int(data, 16)
                else:
                    values[name] = bytes(int(b, 16) for b in data.split(",") if b)
        return values

    def write(self, text):
        os.makedirs(os.path.dirname(self.file()), exist_ok=True)
        with open(self.file(), "w", encoding="utf-8") as stored:
            stored.write(text)


class WineSettings(Settings):
    """A fresh Wine prefix for the runs of a scenario with the Windows program: the settings are
    in its registry, which `wine reg` exports and imports in the same .reg text format."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="lumera-e2e-wine-")
        self.prefix = os.path.join(self.folder, "prefix")
        if self.wine("wineboot", "-i", wait=True).returncode != 0:
            fail("wineboot could not make the Wine prefix")
        return self

    def __exit__(self, *exception):
        # Its status is not asked for: a server that has ended already is as good as one killed.
        subprocess.run(["wineserver", "-k"], env=self.environment(), capture_output=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    def environment(self):
        # No offer to install Mono or Gecko into the prefix: the program needs neither.
        return dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                    WINEDLLOVERRIDES="mscoree,mshtml=")

    def command(self, program=None):
        program = program or PROGRAM
        return ["wine", program] if program.lower().endswith(".exe") else [program]

    def wine(self, *arguments, wait=False, timeout=120):
        """Runs a command in the prefix; with `wait`, until every program it started has ended too
        (an installer's, say)."""
        env = self.environment()
        # Not through pipes: a program it starts may keep them open after it ends.
        result = subprocess.run(list(arguments), env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, timeout=timeout)
        if wait:
            subprocess.run(["wineserver", "-w"], env=env, timeout=timeout)
        return result

    def path(self, windows_path):
        """Where a C: path of the prefix is on this machine."""
        return os.path.join(self.prefix, "drive_c", *windows_path[3:].split("\\"))

    def text(self):
        exported = os.path.join(self.folder, "exported.reg")
        if self.wine("wine", "reg", "export", KEY, "C:\\exported.reg", "/y").returncode != 0:
            return ""
        shutil.move(self.path("C:\\exported.reg"), exported)
        with open(exported, "rb") as stored:
            return stored.read().decode("utf-16").replace("\r\n", "\n")

    def write(self, text):
        with open(self.path("C:\\import.reg"), "w", encoding="utf-16") as stored:
            stored.write("Windows Registry Editor Version 5.00\n\n" + text.replace("\n", "\r\n"))
        if self.wine("wine", "reg", "import", "C:\\import.reg").returncode != 0:
            fail("the settings could not be imported into the Wine prefix")


class Reader:
    """One running reader and its main window."""

    def __init__(self, process, window):
        self.process = process
        self.window = window

    def focus(self):
        xdotool("windowfocus", "--sync", self.window)

    def keys(self, *keys):
        """Presses each key (xdotool names: Right, Next, ctrl+n, ...) in turn."""
        for key in keys:
            self.focus()
            xdotool("key", "--clearmodifiers", key)

    def geometry(self):
        """x, y, width and height of the window on the screen."""
        output = xdotool("getwindowgeometry", "--shell", self.window)
        fields = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
        return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def place(self, x, y, width, height):
        xdotool("windowsize", "--sync", self.window, str(width), str(height))
        xdotool("windowmove", "--sync", self.window, str(x), str(y))

    def click(self, x, y):
        """A left click at a point of the screen."""
        xdotool("mousemove", "--sync", str(x), str(y))
        xdotool("click", "1")

    def drawn(self):
        """The window's picture once the reader has drawn it: not one plain colour, as a window is
        before its first paint, and the same in two captures in a row."""
        return steady_pixels(self.window, "the reader's window was not drawn",
                             lambda picture: picture.colours() > 1)

    def changed(self, before, what):
        """The window's picture once it is not `before` and has stopped changing: what a key that
        redraws the window draws."""
        pixels_when(self.window, lambda picture: picture.data != before.data, what)
        return steady_pixels(self.window)

    def toolbar_button(self, position):
        """Centre of the toolbar button at `position` (1 is the leftmost), found on the screen
        from the green arrows of buttons 1 and 3."""
        def arrows():
            picture = screen_pixels()
            left = picture.centre_of(ARROW_GREEN, picture.width // 2)
            right = left and picture.centre_of(ARROW_GREEN, picture.width // 2, after=left[2] + 1)
            return right and (left, right)

        left, right = wait_for(arrows, "no two toolbar arrows on the screen")
        pitch = (right[0] - left[0]) / 2
        return round(left[0] + (position - 1) * pitch), left[1]

    def click_toolbar(self, position):
        self.click(*self.toolbar_button(position))

    def quit(self, on_the_way_out=None):
        """Ctrl+Q, then waits for the program to end; fails unless it ends with 0. A box the
        reader shows as it ends is answered by on_the_way_out()."""
        self.keys("ctrl+q")
        if on_the_way_out:
            on_the_way_out()
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("Ctrl+Q did not close the reader")
        if status != 0:
            fail("the reader ended with status %d" % status)


def start_reader(settings, program=None):
    """Starts the reader (or another build of it) with the scenario's settings and waits for its
    visible window."""
    process = subprocess.Popen(settings.command(program), env=settings.environment())
    deadline = time.time() + 60
    while time.time() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
        if found:
            return Reader(process, found[0])
        if process.poll() is not None:
            fail("the reader ended at once with status %d" % process.returncode)
        time.sleep(0.1)
    process.kill()
    fail("no window titled Lumera")


class ScreenPixels:
    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i : i + 3])

    def holds(self, colour):
        """Whether a pixel of the picture is exactly that colour."""
        wanted = bytes(colour)
        at = self.data.find(wanted)
        while at >= 0 and at % 3:
            at = self.data.find(wanted, at + 1)
        return at >= 0

    def colours(self, most=2):
        """How many colours a sample of the picture holds, counted up to `most`."""
        seen = set()
        for i in range(0, len(self.data) - 2, 3 * 97):
            seen.add(self.data[i : i + 3])
            if len(seen) >= most:
                break
        return len(seen)

    def centre_of(self, colour, right_edge, after=0):
        """x and y of the centre, and the last column, of the first run of columns from x = after,
        left of right_edge and in the top quarter of the screen, that hold pixels of exactly that
        colour."""
        columns = []
        for x in range(after, right_edge):
            rows = [y for y in range(self.height // 4) if self.pixel(x, y) == colour]
            if rows:
                columns.append((x, rows))
            elif columns:
                break
        if not columns:
            return None
        ys = [y for _, rows in columns for y in rows]
        return (columns[0][0] + columns[-1][0]) // 2, (min(ys) + max(ys)) // 2, columns[-1][0]


def window_named(title):
    """The visible window with exactly that title, or None."""
    found = xdotool("search", "--onlyvisible", "--name", "^%s$" % title).split()
    return found[0] if found else None


def press(window, *keys):
    """Gives the window (a dialog, a box) the keyboard and presses each key in it in turn."""
    xdotool("windowfocus", "--sync", window)
    for key in keys:
        xdotool("key", "--clearmodifiers", key)


def wait_for(condition, what, timeout=20):
    """Waits until condition() is true and gives what it gave; fails with `what` when it is not
    within the timeout."""
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            fail(what)
        time.sleep(0.05)


def wait_until_right(check, timeout=20):
    """Waits until check() finds nothing wrong (gives None); fails with what it found wrong last
    when that does not come within the timeout."""
    deadline = time.time() + timeout
    while True:
        fault = check()
        if not fault:
            return
        if time.time() > deadline:
            fail(fault)
        time.sleep(0.05)


def never(condition, what):
    """Fails with `what` when condition() becomes true within the quiet period."""
    deadline = time.time() + QUIET
    while time.time() < deadline:
        if condition():
            fail(what)
        time.sleep(0.05)


def client_origin(window):
    """x and y of the window's top left corner on the screen."""
    output = xdotool("getwindowgeometry", "--shell", window)
    fields = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
    return int(fields["X"]), int(fields["Y"])


def window_pixels(window):
    """The window's own picture, read from the window itself (a capture of the root window under
    Xvfb can miss a dialog that is on top)."""
    # A capture can fail for a moment (seen under Wine, just after a dialog over the window
    # closed): it is tried again for a few seconds before the scenario fails.
    deadline = time.time() + 5
    while True:
        result = subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True)
        if result.returncode == 0:
            return _pixels_of(result.stdout)
        if time.time() > deadline:
            fail("xwd could not capture window %s: %s"
                 % (window, result.stderr.decode(errors="replace").strip()))
        time.sleep(0.05)


def pixels_when(window, condition, what, timeout=20):
    """The window's picture once condition(picture) holds for it."""
    def shown():
        picture = window_pixels(window)
        return picture if condition(picture) else None

    return wait_for(shown, what, timeout)


def steady_pixels(window, what="the window kept changing", condition=lambda picture: True):
    """The window's picture once two captures in a row agree (and it meets the condition): what
    the window was drawing is drawn."""
    last = [None]

    def settled():
        picture = window_pixels(window)
        same = last[0] is not None and picture.data == last[0].data and condition(picture)
        last[0] = picture
        return picture if same else None

    return wait_for(settled, what)


def text_gutter(picture, rows):
    """The least distance in those rows from the left edge of the white page to dark text: the
    view's gutter (and the first letter's own bearing)."""
    widths = []
    for y in rows:
        line = [picture.pixel(x, y) for x in range(picture.width // 3)]
        page = next((x for x, p in enumerate(line) if p == (0xFF, 0xFF, 0xFF)), None)
        if page is None:
            continue
        text = next((x for x in range(page + 1, len(line)) if max(line[x]) < 96), None)
        if text is not None:
            widths.append(text - page)
    if not widths:
        fail("no text beside a white page")
    return min(widths)


def marker_tops(picture, x, black=(0, 0, 0), size=9):
    """Tops of the runs of exactly `size` black pixels in column x: in the index list, the left
    edges of the markers (a book's box, an entry's page), which are 9 pixels square."""
    tops = []
    y = 0
    while y < picture.height:
        run = 0
        while y + run < picture.height and picture.pixel(x, y + run) == black:
            run += 1
        if run == size:
            tops.append(y)
        y += max(run, 1)
    return tops


def _pixels_of(xwd):
    size = subprocess.run(
        ["convert", "xwd:-", "-format", "%w %h", "info:"], input=xwd, capture_output=True,
        check=True
    ).stdout.split()
    rgb = subprocess.run(
        ["convert", "xwd:-", "-depth", "8", "rgb:-"], input=xwd, capture_output=True, check=True
    ).stdout
    return ScreenPixels(int(size[0]), int(size[1]), rgb)


def screen_pixels():
    xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    return _pixels_of(xwd)


def screenshot(name):
    """The whole screen as name.png in the folder LUMERA_E2E_SHOTS names, for a person to look
    at; nothing without that folder."""
    folder = os.environ.get("LUMERA_E2E_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".png")
    # ImageMagick's import, not xwd -root: under Xvfb, xwd's capture of the root window shows a
    # dialog on top of the main window as black.
    subprocess.run(["import", "-window", "root", path], check=True)
