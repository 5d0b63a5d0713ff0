"""Alt+F3 opens the Search box; a word found in one other article only, typed and entered, moves
the reader there with the match drawn blue on yellow and the framed banner at the bottom; the
article is pinned and the search text stored after Ctrl+Q."""

import subprocess
import sys

from lumera_e2e import (
    Settings,
    fail,
    screen_pixels,
    screenshot,
    start_reader,
    wait_for,
    wait_until_right,
    xdotool,
)

CLI = sys.argv[2]
YELLOW = (0xFF, 0xFF, 0x00)
RED = (0xFF, 0x00, 0x00)
BLUE = (0x00, 0x00, 0xFF)
START = 1  # the article shown at the start, pinned
CANDIDATES = ["seedtime", "lifeblood", "confounds", "surprisingly", "peopled", "replaced"]

SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:%08x
""" % START


def word_in_one_other_article(settings):
    """A word with exactly one match in all the articles, not in the first one; and its article,
    as lumera-cli finds them (under Wine for the Windows build)."""
    for word in CANDIDATES:
        lines = subprocess.run(settings.command(CLI) + ["search", word], capture_output=True,
                               env=settings.environment(), text=True).stdout
        lines = lines.splitlines()
        if len(lines) == 1 and int(lines[0].split("\t")[0]) != START:
            return word, int(lines[0].split("\t")[0])
    fail("no word of the list is found in exactly one other article")


def search_box(reader):
    for window in xdotool("search", "--onlyvisible", "--name", "^Lumera$").split():
        if window != reader.window:
            return window
    return None


def count(picture, colour, top=0):
    return sum(
        1
        for y in range(top, picture.height, 2)
        for x in range(0, picture.width, 2)
        if picture.pixel(x, y) == colour
    )


with Settings() as settings:
    word, article = word_in_one_other_article(settings)
    settings.write(SETTINGS)
    reader = start_reader(settings)
    if count(reader.drawn(), YELLOW):
        fail("something is highlighted before any search")

    reader.keys("alt+F3")
    wait_for(lambda: search_box(reader), "Alt+F3 opened no Search box")
    box = search_box(reader)
    xdotool("windowfocus", "--sync", box)
    xdotool("type", "--delay", "20", word)
    xdotool("key", "Return")
    wait_for(lambda: not search_box(reader), "the Search box stayed open after a match")
    x, y, width, height = reader.geometry()

    def banner_shown():
        return count(screen_pixels(), RED, top=y + height // 2) >= 20

    def match_shown():
        picture = screen_pixels()
        if count(picture, YELLOW) < 20:
            return "no match highlighted on yellow"
        if count(picture, RED, top=y + height // 2) < 20:
            return "no banner with its red frame in the lower half of the window"
        if count(picture, BLUE) < 5:
            return "no blue text of the match or the banner's blue frame"
        return None

    wait_until_right(match_shown)
    screenshot("search")

    # Search Again from its keys and from Enter: scrolling repaints the view without the banner,
    # and each shows the only match again, banner and all, with no box.
    for key in ("F3", "ctrl+a", "Return"):
        reader.keys("Down")
        wait_for(lambda: not banner_shown(), "the banner outlived a repaint")
        reader.keys(key)
        wait_for(lambda: banner_shown() or search_box(reader),
                 "%s did not show the match again" % key)
        if search_box(reader):
            fail("%s showed a box: the only match was not found again" % key)

    reader.quit()
    values = settings.values()
    if values.get("Lesson") != article:
        fail("the reader is on article %s, the word is in %d" % (values.get("Lesson"), article))
    if not values.get("Flags", 0) & 0x4:
        fail("the article the search moved to is not pinned")
    stored = settings.text()
    if '"SearchString"' not in stored:
        fail("the search text was not stored")
print("ok")
