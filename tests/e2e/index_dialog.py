"""Ctrl+D opens "Choose Section"; Escape and Enter close it; a click on a book's box opens the book, a click on an entry's
page closes the dialog on that article, which is current (and stored) after Ctrl+Q."""

from lumera_e2e import (
    Settings,
    client_origin,
    fail,
    marker_tops,
    press,
    screenshot,
    start_reader,
    wait_for,
    wait_until_right,
    window_named,
    window_pixels,
)


def dialog_window():
    return window_named("Choose Section")


with Settings() as settings:
    reader = start_reader(settings)
    for key in ("Escape", "Return"):
        reader.keys("ctrl+d")
        press(wait_for(dialog_window, "Ctrl+D opened no Choose Section dialog"), key)
        wait_for(lambda: not dialog_window(), "%s left the dialog open" % key)
    reader.keys("ctrl+d")
    dialog = wait_for(dialog_window, "Ctrl+D opened no Choose Section dialog")
    left, top = client_origin(dialog)

    def book_boxes():
        books = marker_tops(window_pixels(dialog), 0)
        return None if len(books) == 6 else "%d book boxes at the list's left edge, not 6" % len(
            books)

    wait_until_right(book_boxes)
    screenshot("index_dialog_open")
    exodus = marker_tops(window_pixels(dialog), 0)[1]
    reader.click(left + 4, top + exodus + 4)  # the box of "Shmos - Exodus"

    def entries_under_exodus():
        if not dialog_window():
            fail("a click on a book's box closed the dialog")
        pages = [y for y in marker_tops(window_pixels(dialog), 14) if y > exodus]
        return pages if len(pages) >= 12 else None

    pages = wait_for(entries_under_exodus, "fewer than 12 entries under the open book")
    screenshot("index_dialog_exodus_open")
    reader.click(left + 17, top + pages[0] + 4)  # the page of "Shmos", the book's first article
    wait_for(lambda: not dialog_window(), "a click on an entry left the dialog open")
    reader.quit()
    if settings.values().get("Lesson") != 13:
        fail("the article stored is %s, not 13" % settings.values().get("Lesson"))
print("ok")
