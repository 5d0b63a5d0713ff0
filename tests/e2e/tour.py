"""The tour a new user takes, on the real reader with real keys and clicks:

  first start on this week's article; next and previous; a bookmark, and the index dialog that
  goes back to it; a search that moves to another article; a larger font; copy and append;
  printing to a PDF file (not under Wine, which has no printer here); the about box; the year's
  readings; quit. A second start reopens where the reader left off,
  in the same font, and a second instance hands over to the running one, which turns to this
  week's article.

Run as `python3 tour.py <lumera> <lumera-cli>`; each step's screen goes to LUMERA_E2E_SHOTS.
"""

import glob
import os
import subprocess
import sys

from lumera_e2e import (
    WINE,
    Settings,
    client_origin,
    fail,
    marker_tops,
    press,
    screenshot,
    start_reader,
    steady_pixels,
    wait_for,
    wait_until_right,
    window_named,
    window_pixels,
    xdotool,
)

CLI = sys.argv[2]
PINNED = 0x4
# Words that each occur in one article only; the search takes one that is not this week's.
RARE_WORDS = ["seedtime", "lifeblood", "confounds", "surprisingly", "peopled", "replaced"]
LARGER_SIZE = 16  # one of the font dialog's sizes, chosen by typing it in the list
STANDARD_SIZES = [10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72]  # the list's order


def cli(*arguments):
    """lumera-cli's output, run like the reader (under Wine, in the scenario's prefix, for the
    Windows build)."""
    return subprocess.run(settings.command(CLI) + list(arguments), env=settings.environment(),
                          capture_output=True, check=True).stdout


def this_weeks_article():
    """The article of the coming Saturday, as lumera-cli works it out with the same rules."""
    return int(cli("week").decode().split("\t")[2])


def word_elsewhere(week):
    """A word found in exactly one article, not this week's, and the number of that article."""
    for word in RARE_WORDS:
        found = cli("search", word).decode().splitlines()
        if len(found) == 1 and int(found[0].split("\t")[0]) != week:
            return word, int(found[0].split("\t")[0])
    fail("none of the rare words is found in exactly one other article")


def other_window_titled_lumera(reader):
    """The search box or the about box, both titled Lumera like the main window."""
    for window in xdotool("search", "--onlyvisible", "--name", "^Lumera$").split():
        if window != reader.window:
            return window
    return None


def article_of(picture):
    """The middle of the window's picture, where the article is: the menu and the toolbar (whose
    buttons light up under the pointer) are left out."""
    row = 3 * picture.width
    return picture.data[row * (picture.height // 4) : row * (picture.height * 9 // 10)]


def article_picture(reader):
    return article_of(window_pixels(reader.window))


def drawn_article(reader):
    """The article as the window shows it once the reader has drawn it."""
    return article_of(reader.drawn())


def article_becomes(reader, wanted, what):
    """Waits until the window shows the article as `wanted` says of its picture."""
    wait_for(lambda: wanted(article_picture(reader)), what)


def article_after(reader, before, what):
    """The article as the window shows it once it is not `before` and has stopped changing."""
    article_becomes(reader, lambda shown: shown != before, what)
    return steady_article(reader)


def steady_article(reader):
    """The article as the window shows it once two captures in a row agree."""
    last = [None]

    def settled():
        shown = article_picture(reader)
        same = shown == last[0]
        last[0] = shown
        return shown if same else None

    return wait_for(settled, "the article kept changing")


def clipboard():
    """The clipboard's text; Wine hands it to X with plain line feeds for the program's CR LF."""
    text = subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10
    ).stdout
    return text.replace(b"\n", b"\r\n") if WINE else text


def printed_file(settings):
    """The PDF file the page setup offers, named after the article, in the (scenario's) home
    folder, once it is there."""
    for folder in ("Documents", ""):
        for path in glob.glob(os.path.join(settings.folder, folder, "*.pdf")):
            if os.path.getsize(path) > 0:
                return path
    return None


def step(name):
    print("--", name, flush=True)
    screenshot(name)


with Settings() as settings:
    # The page setup offers a PDF file in the home folder when there is no printer.
    os.environ["HOME"] = settings.folder
    week = this_weeks_article()
    word, found_in = word_elsewhere(week)

    # First start: this week's article.
    reader = start_reader(settings)
    this_week = drawn_article(reader)
    step("01-first-start")

    # Next with the Right key, previous with the toolbar's left arrow.
    reader.keys("Right")
    article_becomes(reader, lambda shown: shown != this_week,
                    "the Right key left the article on screen")
    step("02-next-article")
    reader.click_toolbar(1)
    article_becomes(reader, lambda shown: shown == this_week,
                    "the toolbar's left arrow did not come back to this week's article")
    step("03-previous-article")

    # Bookmark this week's article, move on, and come back to it from the index's Bookmarks.
    reader.keys("alt+g", "b")
    reader.keys("ctrl+n")
    reader.keys("ctrl+d")
    dialog = wait_for(lambda: window_named("Choose Section"),
                      "Ctrl+D opened no Choose Section dialog")

    def group_boxes():
        found = len(marker_tops(window_pixels(dialog), 0))
        return None if found == 7 else ("%d group boxes in the index, not the Bookmarks and the "
                                        "six books" % found)

    wait_until_right(group_boxes)
    picture = steady_pixels(dialog)
    step("04-index-with-bookmark")
    groups = marker_tops(picture, 0)
    marks = [y for y in marker_tops(picture, 14) if groups[0] < y < groups[1]]
    if len(marks) != 1:
        fail("%d entries in the Bookmarks group, not 1" % len(marks))
    left, top = client_origin(dialog)
    reader.click(left + 17, top + marks[0] + 4)
    wait_for(lambda: not window_named("Choose Section"), "the bookmark left the dialog open")
    article_becomes(reader, lambda shown: shown == this_week,
                    "the bookmark did not lead back to this week's article")
    step("05-back-at-the-bookmark")

    # A search for a word of another article moves there.
    reader.keys("alt+F3")
    wait_for(lambda: other_window_titled_lumera(reader), "Alt+F3 opened no Search box")
    xdotool("windowfocus", "--sync", other_window_titled_lumera(reader))
    xdotool("type", "--delay", "20", word)
    step("06-search-typed")
    xdotool("key", "Return")
    wait_for(lambda: not other_window_titled_lumera(reader), "the Search box stayed open")
    before = article_after(reader, this_week,
                           "the search for %r did not move to another article" % word)
    step("07-search-found")

    # A larger font, chosen from the keyboard: Tab to the sizes, type the size, Enter.
    reader.keys("ctrl+f")
    press(wait_for(lambda: window_named("Choose Font"), "Ctrl+F opened no Choose Font dialog"),
          "Tab")  # from the faces to the sizes
    if WINE:
        # A Windows list box finds an entry by its first character only: step down to the size.
        xdotool("key", "Home", *["Down"] * STANDARD_SIZES.index(LARGER_SIZE))
    else:
        xdotool("type", "--delay", "50", str(LARGER_SIZE))
    step("08-font-dialog")
    xdotool("key", "Return")
    wait_for(lambda: not window_named("Choose Font"), "Enter left the Choose Font dialog open")
    article_becomes(reader, lambda shown: shown != before,
                    "the article looks the same in the larger font")
    step("09-larger-font")

    # Copy, then Append: the clipboard holds the article's text, then twice over.
    text = cli("text", str(found_in))
    reader.keys("ctrl+c")
    wait_for(lambda: clipboard() == text,
             "Ctrl+C did not put the article's text on the clipboard")
    reader.keys("ctrl+e")
    wait_for(lambda: clipboard() == text + text,
             "Ctrl+E did not append the article's text to the clipboard's")
    step("10-copied-and-appended")

    # Print into a PDF file: the page setup offers one, Enter accepts it.
    if not WINE:
        reader.keys("ctrl+p")
        page_setup = wait_for(lambda: window_named("Page Setup"),
                              "Ctrl+P opened no Page Setup dialog")
        step("11-page-setup")
        press(page_setup, "Return")
        wait_for(lambda: not window_named("Page Setup"), "Enter left the Page Setup open")
        wait_for(lambda: printed_file(settings), "no PDF file was printed")
        pdf = printed_file(settings)
        printed = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout
        first_line = text.decode("utf-8").splitlines()[0]
        if first_line.encode() not in printed:
            fail("the PDF does not carry the article's first line %r" % first_line)
        step("12-printed")

    # The about box, from F1; Escape closes it.
    reader.keys("F1")
    about = wait_for(lambda: other_window_titled_lumera(reader), "F1 showed no about box")
    step("13-about-box")
    press(about, "Escape")
    wait_for(lambda: not other_window_titled_lumera(reader), "Escape left the about box open")

    # The year's readings, from the Go menu; Right shows the next year, Escape closes them.
    reader.keys("alt+g", "y")
    years = wait_for(lambda: window_named("Year's Readings"), "Alt+G, Y opened no Year's Readings")
    press(years, "Right")
    step("13b-years-readings")
    press(years, "Escape")
    wait_for(lambda: not window_named("Year's Readings"), "Escape left Year's Readings open")

    # Away and back (which leaves no search match marked), a page down, so that the next start
    # has a reading position to restore, and quit.
    shown = steady_article(reader)
    reader.keys("Right")
    away = article_after(reader, shown, "Right left the article on screen")
    reader.keys("Left")
    back = article_after(reader, away, "Left did not come back")
    reader.keys("Next")
    left_at = article_after(reader, back, "Next did not page down")
    reader.quit()
    stored = settings.values()
    if stored.get("Lesson") != found_in or not stored["Flags"] & PINNED:
        fail("stored article %s, pinned %s" % (stored.get("Lesson"), stored["Flags"] & PINNED))
    if stored.get("Bookmarks") != bytes([week, 0, 0, 0]):
        fail("stored bookmarks %s" % stored.get("Bookmarks"))
    if stored.get("FontSize") != LARGER_SIZE:
        fail("stored font size %s" % stored.get("FontSize"))
    if '"SearchString"' not in settings.text():
        fail("the search text was not stored")

    # A second start reopens the same article at the same place, in the same font.
    reader = start_reader(settings)
    article_becomes(reader, lambda shown: shown == left_at,
                    "the second start did not reopen where the reader left off")
    step("14-second-start")

    # A second instance hands over: it ends, and the running reader turns to this week's article
    # (in the reader's larger font now), which it stores unpinned.
    reader.keys("ctrl+n")
    elsewhere = article_after(reader, left_at, "Ctrl+N left the article on screen")
    second = subprocess.run(settings.command(), env=settings.environment(), timeout=60)
    if second.returncode != 0:
        fail("the second instance ended with %d" % second.returncode)
    article_becomes(reader, lambda shown: shown != elsewhere,
                    "the hand-over left the article on screen")
    step("15-handed-over")
    reader.quit()
    stored = settings.values()
    if stored.get("Lesson") != week or stored.get("Flags", 0) & PINNED:
        fail("after the hand-over the reader stored article %s, pinned %s"
             % (stored.get("Lesson"), stored.get("Flags", 0) & PINNED))
print("ok")
