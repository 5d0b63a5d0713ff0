"""The reader moves on two articles (the Right key, then the toolbar's right arrow), pages down,
is moved and resized, and quits with Ctrl+Q: the article is stored pinned, with the reading
position and the window's placement. A second start reopens there and stores the same."""

from lumera_e2e import Settings, fail, screenshot, start_reader

PINNED = 0x4


def next_article(article):
    return 1 if article == 60 else article + 1


with Settings() as settings:
    reader = start_reader(settings)
    screenshot("first-start")
    reader.quit()
    this_week = settings.values().get("Lesson", 0)
    if not 1 <= this_week <= 60 or settings.values()["Flags"] & PINNED:
        fail("the first start did not store this week's article unpinned")

    reader = start_reader(settings)
    reader.place(120, 90, 720, 560)
    reader.keys("Right")
    reader.click_toolbar(3)
    reader.keys("Next", "Next", "Down")
    screenshot("moved-and-paged")
    reader.quit()
    stored = settings.values()
    expected = next_article(next_article(this_week))
    if stored.get("Lesson") != expected:
        fail("stored article %s, expected %d" % (stored.get("Lesson"), expected))
    if not stored["Flags"] & PINNED:
        fail("the article was not pinned")
    position = stored.get("LastPosition", 0)
    if position < 3:
        fail("reading position %d after two pages and a row" % position)
    placement = tuple(stored.get(name) for name in ("Left", "Top", "Width", "Height"))
    if placement != (120, 90, 720, 560):
        fail("stored placement %s" % (placement,))

    reader = start_reader(settings)
    if reader.geometry() != (120, 90, 720, 560):
        fail("reopened at %s" % (reader.geometry(),))
    screenshot("reopened")
    reader.quit()
    again = settings.values()
    for name in ("Lesson", "Flags", "LastPosition", "Left", "Top", "Width", "Height"):
        if again.get(name) != stored.get(name):
            fail("%s became %s, was %s" % (name, again.get(name), stored.get(name)))
print("ok")
