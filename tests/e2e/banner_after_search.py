"""A search that moves to an article needing the scroll bar, where the banner is drawn and the
window then painted afresh: the banner at the bottom of the view is there whole or not at all,
never cut by the rows painted over its upper part."""

from lumera_e2e import Settings, fail, screenshot, start_reader

RED = (0xFF, 0x00, 0x00)
WORD = "tribe"
# Article 28 fits this window in a 7-point font; the first match after it, in a longer article,
# brings the scroll bar in.
SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:0000001c
"FontSize"=dword:00000007
"Left"=dword:00000000
"Top"=dword:00000000
"Width"=dword:00000500
"Height"=dword:0000032a
"SearchString"=hex:%s,00
""" % ",".join("%02x" % ord(c) for c in WORD)

with Settings() as settings:
    settings.write(SETTINGS)
    reader = start_reader(settings)
    before = reader.drawn()
    reader.keys("F3")
    picture = reader.changed(before, "F3 did not move to the match")
    screenshot("banner-after-search")
    reds = [
        (x, y)
        for y in range(picture.height // 2, picture.height)
        for x in range(picture.width)
        if picture.pixel(x, y) == RED
    ]
    if reds:
        # Inside its five frames the banner is yellow with red letters, whose edges blend the
        # two: any other colour there is a row painted over it.
        left, right = min(x for x, _ in reds) + 5, max(x for x, _ in reds) - 5
        top, bottom = min(y for _, y in reds) + 5, max(y for _, y in reds) - 5
        foreign = [
            (x, y)
            for y in range(top, bottom + 1)
            for x in range(left, right + 1)
            if not (picture.pixel(x, y)[0] > 200 and picture.pixel(x, y)[2] < 60)
        ]
        if foreign:
            fail("a cut banner: %d pixels inside it are not its own, the first at %s"
                 % (len(foreign), foreign[0]))
    reader.quit()
print("ok")
