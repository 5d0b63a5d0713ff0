"""The tour a new user takes, on the real reader with real keys and clicks:

  first start on this week's article; next and previous; a bookmark, and the index dialog that
  goes back to it; copy and append; printing to a PDF file; quit. A second start reopens where
  the reader left off, and a second instance hands over to the running one, which turns to this
  week's article.

Run as `python3 tour.py <lumera> <lumera-cli>`; each step's screen goes to LUMERA_E2E_SHOTS.
"""

import os
import subprocess
import sys
import time

from lumera_e2e import (
    PROGRAM,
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

CLI = sys.argv[2]
PINNED = 0x4


def cli(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, check=True).stdout


def this_weeks_article():
    """The article of the coming Saturday, as lumera-cli works it out with the same rules."""
    return int(cli("week").decode().split("\t")[2])


def article_picture(reader):
    """The middle of the window, where the article is: the menu and the toolbar (whose buttons
    light up under the pointer) are left out."""
    picture = window_pixels(reader.window)
    row = 3 * picture.width
    return picture.data[row * (picture.height // 4) : row * (picture.height * 9 // 10)]


def clipboard():
    return subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10
    ).stdout


def printed_file(settings):
    """The PDF file the page setup offers, in the (scenario's) home folder, once it is there."""
    for folder in ("Documents", ""):
        path = os.path.join(settings.folder, folder, "Lumera.pdf")
        if os.path.exists(path) and os.path.getsize(path) > 0:
            return path
    return None


def step(name):
    print("--", name, flush=True)
    screenshot(name)


with Settings() as settings:
    # The page setup offers a PDF file in the home folder when there is no printer.
    os.environ["HOME"] = settings.folder
    week = this_weeks_article()

    # First start: this week's article.
    reader = start_reader(settings)
    step("01-first-start")
    this_week = article_picture(reader)

    # Next with the Right key, previous with the toolbar's left arrow.
    reader.keys("Right")
    step("02-next-article")
    if article_picture(reader) == this_week:
        fail("the Right key left the article on screen")
    reader.click_toolbar(1)
    step("03-previous-article")
    if article_picture(reader) != this_week:
        fail("the toolbar's left arrow did not come back to this week's article")

    # Bookmark this week's article, move on, and come back to it from the index's Bookmarks.
    reader.keys("alt+g", "b")
    reader.keys("ctrl+n")
    reader.keys("ctrl+d")
    wait_for(lambda: window_named("Choose Section"), "Ctrl+D opened no Choose Section dialog")
    time.sleep(0.5)
    dialog = window_named("Choose Section")
    step("04-index-with-bookmark")
    picture = window_pixels(dialog)
    groups = marker_tops(picture, 0)
    if len(groups) != 7:
        fail("%d group boxes in the index, not the Bookmarks and the six books" % len(groups))
    marks = [y for y in marker_tops(picture, 14) if groups[0] < y < groups[1]]
    if len(marks) != 1:
        fail("%d entries in the Bookmarks group, not 1" % len(marks))
    left, top = client_origin(dialog)
    reader.click(left + 17, top + marks[0] + 4)
    wait_for(lambda: not window_named("Choose Section"), "the bookmark left the dialog open")
    step("05-back-at-the-bookmark")
    if article_picture(reader) != this_week:
        fail("the bookmark did not lead back to this week's article")

    # Copy, then Append: the clipboard holds the article's text, then twice over.
    text = cli("text", str(week))
    reader.keys("ctrl+c")
    if clipboard() != text:
        fail("Ctrl+C did not put the article's text on the clipboard")
    reader.keys("ctrl+e")
    if clipboard() != text + text:
        fail("Ctrl+E did not append the article's text to the clipboard's")
    step("06-copied-and-appended")

    # Print into a PDF file: the page setup offers one, Enter accepts it.
    reader.keys("ctrl+p")
    wait_for(lambda: window_named("Page Setup"), "Ctrl+P opened no Page Setup dialog")
    time.sleep(0.5)
    step("07-page-setup")
    xdotool("key", "--clearmodifiers", "Return")
    wait_for(lambda: not window_named("Page Setup"), "Enter left the Page Setup open")
    wait_for(lambda: printed_file(settings), "no PDF file was printed")
    pdf = printed_file(settings)
    printed = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout
    first_line = text.decode("utf-8").split("\r\n")[0]
    if first_line.encode() not in printed:
        fail("the PDF does not carry the article's first line %r" % first_line)
    step("08-printed")

    # Page down, so that the next start has a reading position to restore, then quit.
    reader.keys("Next")
    left_at = article_picture(reader)
    reader.quit()
    stored = settings.values()
    if stored.get("Lesson") != week or not stored["Flags"] & PINNED:
        fail("stored article %s, pinned %s" % (stored.get("Lesson"), stored["Flags"] & PINNED))
    if stored.get("Bookmarks") != bytes([week, 0, 0, 0]):
        fail("stored bookmarks %s" % stored.get("Bookmarks"))

    # A second start reopens the same article at the same place.
    reader = start_reader(settings)
    step("09-second-start")
    if article_picture(reader) != left_at:
        fail("the second start did not reopen where the reader left off")

    # A second instance hands over: it ends, and the running reader shows this week's article.
    reader.keys("ctrl+n")
    second = subprocess.run([PROGRAM], env=settings.environment(), timeout=20)
    if second.returncode != 0:
        fail("the second instance ended with %d" % second.returncode)
    time.sleep(0.5)
    step("10-handed-over")
    if article_picture(reader) != this_week:
        fail("the hand-over did not bring this week's article")
    reader.quit()
    if settings.values().get("Flags", 0) & PINNED:
        fail("this week's article, after the hand-over, was stored pinned")
print("ok")
