"""Ctrl+D opens "Choose Section"; Escape and Enter close it; a click on a book's box opens the book, a click on an entry's
page closes the dialog on that article, which is current (and stored) after Ctrl+Q."""

import subprocess
import time

from lumera_e2e import ScreenPixels, Settings, fail, screenshot, start_reader, xdotool

BLACK = (0, 0, 0)
MARKER = 9  # the markers are 9 pixels square


def dialog_window():
    found = xdotool("search", "--onlyvisible", "--name", "^Choose Section$").split()
    return found[0] if found else None


def wait_for(condition, what):
    deadline = time.time() + 10
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.1)
    fail(what)


def dialog_pixels(window):
    """The dialog's own picture, read from its window (a capture of the root window under Xvfb
    can miss a dialog that is on top)."""
    xwd = subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True, check=True).stdout
    size = subprocess.run(
        ["convert", "xwd:-", "-format", "%w %h", "info:"], input=xwd, capture_output=True
    ).stdout.split()
    rgb = subprocess.run(
        ["convert", "xwd:-", "-depth", "8", "rgb:-"], input=xwd, capture_output=True, check=True
    ).stdout
    return ScreenPixels(int(size[0]), int(size[1]), rgb)


def client_origin(window):
    output = xdotool("getwindowgeometry", "--shell", window)
    fields = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
    return int(fields["X"]), int(fields["Y"])


def marker_tops(picture, x):
    """Tops of the runs of exactly nine black pixels in column x of the dialog: the markers' left
    edges (a box's frame, a page's left side)."""
    tops = []
    y = 0
    while y < picture.height:
        run = 0
        while y + run < picture.height and picture.pixel(x, y + run) == BLACK:
            run += 1
        if run == MARKER:
            tops.append(y)
        y += max(run, 1)
    return tops


with Settings() as settings:
    reader = start_reader(settings)
    for key in ("Escape", "Return"):
        reader.keys("ctrl+d")
        wait_for(dialog_window, "Ctrl+D opened no Choose Section dialog")
        xdotool("key", key)
        wait_for(lambda: not dialog_window(), "%s left the dialog open" % key)
    reader.keys("ctrl+d")
    wait_for(dialog_window, "Ctrl+D opened no Choose Section dialog")
    time.sleep(0.5)
    dialog = dialog_window()
    left, top = client_origin(dialog)
    screenshot("index_dialog_open")

    books = marker_tops(dialog_pixels(dialog), 0)
    if len(books) != 6:
        fail("%d book boxes at the list's left edge, not 6" % len(books))
    exodus = books[1]
    reader.click(left + 4, top + exodus + 4)  # the box of "Shmos - Exodus"
    if not dialog_window():
        fail("a click on a book's box closed the dialog")
    screenshot("index_dialog_exodus_open")

    pages = [y for y in marker_tops(dialog_pixels(dialog), 14) if y > exodus]
    if len(pages) < 12:
        fail("%d entries under the open book, not 12" % len(pages))
    reader.click(left + 17, top + pages[0] + 4)  # the page of "Shmos", the book's first article
    wait_for(lambda: not dialog_window(), "a click on an entry left the dialog open")
    reader.quit()
    if settings.values().get("Lesson") != 13:
        fail("the article stored is %s, not 13" % settings.values().get("Lesson"))
print("ok")
