"""Go > Bookmark from the keyboard marks the article and the mark is stored; on the next start the
same item asks before removing it, and Cancel removes it and stops the question for the run. A
stored list of thousands of entries, repeats and numbers of no article among them, opens the index
at once and is stored back with each article once."""

from lumera_e2e import KEY, Settings, fail, never, press, start_reader, wait_for, xdotool


def bookmark_item(reader):
    reader.keys("alt+g", "b")


def question_open():
    return xdotool("search", "--onlyvisible", "--name", "^Bookmark$")


with Settings() as settings:
    reader = start_reader(settings)
    bookmark_item(reader)
    never(question_open, "marking asked a question")
    reader.quit()
    lesson = settings.values()["Lesson"]
    if settings.values().get("Bookmarks") != bytes([lesson, 0, 0, 0]):
        fail("stored bookmarks %s" % settings.values().get("Bookmarks"))

    reader = start_reader(settings)
    bookmark_item(reader)
    question = wait_for(question_open, "no question before removing the mark")
    press(question, "Escape")  # Cancel
    wait_for(lambda: not question_open(), "the question stayed open")
    bookmark_item(reader)  # marks again
    bookmark_item(reader)  # removes without asking
    never(question_open, "asked again after Cancel")
    reader.quit()
    if settings.values().get("Bookmarks") != bytes([0, 0]):
        fail("stored bookmarks %s after removing" % settings.values().get("Bookmarks"))

def long_list(units):
    numbers = [(i * 7919) % 70 for i in range(units)] + [0]
    data = ",".join("%02x,00" % n for n in numbers)
    return 'Windows Registry Editor Version 5.00\n\n[%s]\n"Bookmarks"=hex:%s\n' % (KEY, data)


for units in (5000, 65534):
    with Settings() as settings:
        settings.write(long_list(units))
        reader = start_reader(settings)
        reader.keys("ctrl+d")
        index = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Choose Section$"),
                         "%d stored bookmarks: the index did not open" % units)
        press(index, "Escape")
        reader.quit()
        kept = []
        for n in ((i * 7919) % 70 for i in range(units)):
            if 1 <= n <= 60 and n not in kept:
                kept.append(n)
        expected = bytes(b for n in kept for b in (n, 0)) + bytes([0, 0])
        if settings.values().get("Bookmarks") != expected:
            fail("%d stored bookmarks came back as %s" % (units, settings.values().get("Bookmarks")))
print("ok")
