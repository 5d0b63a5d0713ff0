"""Stored placements the reader may meet (carried over from another screen, edited by hand, left
by a removed monitor) open a usable window wholly on the 1280x1024 screen, and a window the
window system squeezes to a sliver still answers Ctrl+Q and SIGTERM."""

import signal
import subprocess

from lumera_e2e import Settings, fail, start_reader, xdotool

SCREEN = (1280, 1024)
SMALLEST = (320, 240)
HIDDEN, NORMAL = 0, 1

# Left, Top, Width, Height, showCmd, and the geometry the window must come up with (None: any
# geometry that lies on the screen and is at least the smallest size).
CASES = [
    (0, 0, 0x00100000, 0x00100000, NORMAL, (0, 0) + SCREEN),
    (0, 0, 0x7FFFFFFF, 0x7FFFFFFF, NORMAL, (0, 0) + SCREEN),
    (40, 30, 1, 1, NORMAL, (40, 30) + SMALLEST),
    (5000, 5000, 600, 400, NORMAL, (1280 - 600, 1024 - 400, 600, 400)),
    (-3000, -3000, 600, 400, NORMAL, (0, 0, 600, 400)),
    (100, 80, 600, 400, HIDDEN, (100, 80, 600, 400)),
]


def stored(left, top, width, height, show):
    def dword(value):
        return "dword:%08x" % (value & 0xFFFFFFFF)

    return (
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
        '"Left"=%s\n"Top"=%s\n"Width"=%s\n"Height"=%s\n"showCmd"=%s\n'
        % tuple(dword(v) for v in (left, top, width, height, show))
    )


def on_screen(geometry):
    x, y, width, height = geometry
    return (
        x >= 0
        and y >= 0
        and x + width <= SCREEN[0]
        and y + height <= SCREEN[1]
        and width >= SMALLEST[0]
        and height >= SMALLEST[1]
    )


def ends_within(process, seconds, what):
    try:
        status = process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        fail(what + ": the reader did not end")
    if status != 0:
        fail(what + ": the reader ended with status %d" % status)


with Settings() as settings:
    for left, top, width, height, show, expected in CASES:
        case = "stored %d,%d %dx%d showCmd %d" % (left, top, width, height, show)
        settings.write(stored(left, top, width, height, show))
        reader = start_reader(settings)  # fails when no window shows
        geometry = reader.geometry()
        if geometry != expected or not on_screen(geometry):
            fail("%s: the window came up at %s, expected %s" % (case, geometry, expected))
        reader.quit()
        values = settings.values()
        if not on_screen(tuple(values[n] for n in ("Left", "Top", "Width", "Height"))):
            fail("%s: stored again as %s" % (case, values))

    # Squeezed by the window system to a client area of no width at all: the reader neither
    # spins nor stops answering, and quits both ways.
    for width, end in ((14, "ctrl+q"), (1, "ctrl+q"), (14, "SIGTERM"), (7, "SIGTERM")):
        settings.write(stored(100, 100, 600, 400, NORMAL))
        reader = start_reader(settings)
        xdotool("windowsize", "--sync", reader.window, str(width), "300")
        reader.keys("Down")
        if end == "ctrl+q":
            reader.quit()
        else:
            reader.process.send_signal(signal.SIGTERM)
            ends_within(reader.process, 10, "%d px wide, SIGTERM" % width)
print("ok")
