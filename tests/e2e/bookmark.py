"""Go > Bookmark from the keyboard marks the article and the mark is stored; on the next start the
same item asks before removing it, and Cancel removes it and stops the question for the run."""

import time

from lumera_e2e import Settings, fail, start_reader, xdotool


def bookmark_item(reader):
    reader.keys("alt+g", "b")


def question_open():
    return bool(xdotool("search", "--onlyvisible", "--name", "^Bookmark$"))


with Settings() as settings:
    reader = start_reader(settings)
    bookmark_item(reader)
    if question_open():
        fail("marking asked a question")
    reader.quit()
    lesson = settings.values()["Lesson"]
    if settings.values().get("Bookmarks") != bytes([lesson, 0, 0, 0]):
        fail("stored bookmarks %s" % settings.values().get("Bookmarks"))

    reader = start_reader(settings)
    bookmark_item(reader)
    time.sleep(0.5)
    if not question_open():
        fail("no question before removing the mark")
    xdotool("key", "Escape")  # Cancel
    time.sleep(0.5)
    if question_open():
        fail("the question stayed open")
    bookmark_item(reader)  # marks again
    bookmark_item(reader)  # removes without asking
    if question_open():
        fail("asked again after Cancel")
    reader.quit()
    if settings.values().get("Bookmarks") != bytes([0, 0]):
        fail("stored bookmarks %s after removing" % settings.values().get("Bookmarks"))
print("ok")
