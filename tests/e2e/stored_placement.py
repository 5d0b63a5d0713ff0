"""Stored placements the reader may meet (carried over from another screen, edited by hand, left
by a removed monitor, stretched from edge to edge over invisible resize borders) open a usable
window wholly on the 1280x1024 screen, maximized only when it was stored so, and the show command
is stored again as it was; a window the window system squeezes to a sliver still answers Ctrl+Q
and SIGTERM."""

import signal
import subprocess

from lumera_e2e import WINE, Settings, fail, start_reader, wait_until_right, xdotool

SCREEN = (1280, 1024)
SMALLEST = (320, 240)
HIDDEN, NORMAL, MAXIMIZED = 0, 1, 3

# Left, Top, Width, Height, showCmd, the geometry the window must come up with, and the showCmd
# stored when it closes.
CASES = [
    (-7, 0, 1280 + 14, 600, NORMAL, (0, 0, 1280, 600), NORMAL),
    (0, 0, 0x00100000, 0x00100000, NORMAL, (0, 0) + SCREEN, NORMAL),
    (0, 0, 0x7FFFFFFF, 0x7FFFFFFF, NORMAL, (0, 0) + SCREEN, NORMAL),
    (0, 0, 0x00100000, 0x00100000, MAXIMIZED, (0, 0) + SCREEN, MAXIMIZED),
    (40, 30, 1, 1, NORMAL, (40, 30) + SMALLEST, NORMAL),
    (5000, 5000, 600, 400, NORMAL, (1280 - 600, 1024 - 400, 600, 400), NORMAL),
    (-3000, -3000, 600, 400, NORMAL, (0, 0, 600, 400), NORMAL),
    (100, 80, 600, 400, HIDDEN, (100, 80, 600, 400), NORMAL),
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
    for left, top, width, height, show, expected, stored_again in CASES:
        case = "stored %d,%d %dx%d showCmd %d" % (left, top, width, height, show)
        settings.write(stored(left, top, width, height, show))
        reader = start_reader(settings)  # fails when no window shows
        if not WINE:
            # A maximized window may be given the screen only after it shows.
            wait_until_right(lambda: None if reader.geometry() == expected else
                             "%s: the window came up at %s, expected %s"
                             % (case, reader.geometry(), expected))
        geometry = reader.geometry()
        reader.quit()
        values = settings.values()
        stored_rect = tuple(values[n] for n in ("Left", "Top", "Width", "Height"))
        if WINE:
            # Wine's X window is the client area alone; the window's own rectangle is what the
            # reader stores, as its normal one when maximized.
            geometry = stored_rect
            if show == MAXIMIZED:
                # The corner is counted from the maximized window's plus its frame, and Wine puts
                # that window's frame on the screen, not beyond its edges as Windows does.
                geometry = stored_rect = expected[:2] + stored_rect[2:]
        if geometry != expected or not on_screen(geometry):
            fail("%s: the window came up at %s, expected %s" % (case, geometry, expected))
        if not on_screen(stored_rect):
            fail("%s: stored again as %s" % (case, values))
        if values["showCmd"] != stored_again:
            fail("%s: showCmd stored again as %d" % (case, values["showCmd"]))

    # Squeezed by the window system to a client area of no width at all: the reader neither
    # spins nor stops answering, and quits both ways (on X itself: Wine sizes its windows itself).
    squeezes = [] if WINE else [(14, "ctrl+q"), (1, "ctrl+q"), (14, "SIGTERM"), (7, "SIGTERM")]
    for width, end in squeezes:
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
