"""Shift+F3 is Search Previous: after a search and F3, F3, it goes back to the match the first F3
showed, in another article, with the window showing exactly what it showed then; the reader ends
on that article."""

import subprocess
import sys

from lumera_e2e import (Settings, fail, screenshot, start_reader, steady_pixels, wait_for,
                        window_pixels, xdotool)

CLI = sys.argv[2]
START = 1  # the article shown at the start, pinned
YELLOW = (0xFF, 0xFF, 0x00)  # behind a match
# Words whose first three matches from article 1 on lie in three different articles.
CANDIDATES = ["wilderness", "sheep", "dream", "spies"]

SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:%08x
""" % START


def matches(settings, word):
    """The articles of the word's matches in the order Search Again visits them from article 1."""
    output = subprocess.run(settings.command(CLI) + ["search", word], env=settings.environment(),
                            capture_output=True, text=True, check=True).stdout
    return [int(line.split("\t")[0]) for line in output.splitlines()]


with Settings() as settings:
    settings.write(SETTINGS)
    for word in CANDIDATES:
        articles = matches(settings, word)[:3]
        if len(set(articles)) == 3:
            break
    else:
        fail("no word of the list has its first three matches in three articles")

    reader = start_reader(settings)
    reader.keys("alt+F3")
    box = wait_for(lambda: [w for w in xdotool("search", "--onlyvisible", "--name", "^Lumera$")
                            .split() if w != reader.window], "Alt+F3 opened no Search box")[0]
    xdotool("windowfocus", "--sync", box)
    xdotool("type", "--delay", "20", word)
    xdotool("key", "Return")
    wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
             == [reader.window], "the Search box stayed open after a match")
    first = steady_pixels(reader.window, "the search showed no match",
                          lambda picture: picture.holds(YELLOW))

    reader.keys("F3")
    second = reader.changed(first, "the first F3 did not move on to the second match")
    reader.keys("F3")
    reader.changed(second, "the second F3 did not move on to the third match")
    reader.keys("shift+F3")
    wait_for(lambda: window_pixels(reader.window).data == second.data,
             "Shift+F3 did not show the second match again as F3 had shown it")
    screenshot("find_previous")
    reader.quit()
    if settings.values().get("Lesson") != articles[1]:
        fail("the reader ended on article %s, not %d" % (settings.values().get("Lesson"),
                                                        articles[1]))
print("ok")
