"""Ctrl+D opens "Choose Section"; Escape and Enter close it; a click on a book's box opens the book, a click on an entry's
page closes the dialog on that article, which is current (and stored) after Ctrl+Q."""

import time

from lumera_e2e import (
    Settings,
    client_origin,
    fail,
    marker_tops,
    screenshot,
    start_reader,
    wait_for,
    window_named,
    window_pixels,
    xdotool,
)


def dialog_window():
    return window_named("Choose Section")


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

    books = marker_tops(window_pixels(dialog), 0)
    if len(books) != 6:
        fail("%d book boxes at the list's left edge, not 6" % len(books))
    exodus = books[1]
    reader.click(left + 4, top + exodus + 4)  # the box of "Shmos - Exodus"
    if not dialog_window():
        fail("a click on a book's box closed the dialog")
    screenshot("index_dialog_exodus_open")

    pages = [y for y in marker_tops(window_pixels(dialog), 14) if y > exodus]
    if len(pages) < 12:
        fail("%d entries under the open book, not 12" % len(pages))
    reader.click(left + 17, top + pages[0] + 4)  # the page of "Shmos", the book's first article
    wait_for(lambda: not dialog_window(), "a click on an entry left the dialog open")
    reader.quit()
    if settings.values().get("Lesson") != 13:
        fail("the article stored is %s, not 13" % settings.values().get("Lesson"))
print("ok")
