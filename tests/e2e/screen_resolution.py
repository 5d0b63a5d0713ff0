"""The Windows program at 96, 120, 144 and 192 dots per inch (Wine's LogPixels): the article's
body, its heading, the toolbar's images and the gutter beside the text all grow by the same factor,
so a 150 % screen does not show tiny body text under a large heading."""

import subprocess

from lumera_e2e import (ARROW_GREEN, Settings, fail, screenshot, start_reader, text_gutter,
                        window_pixels)

BLUE = (0x00, 0x00, 0xFF)
RESOLUTIONS = (96, 120, 144, 192)


def rows_holding(picture, test, left=0, right=None, top=0):
    right = right or picture.width
    return [y for y in range(top, picture.height)
            if any(test(picture.pixel(x, y)) for x in range(left, right, 1))]


def is_green(pixel):
    red, green, blue = pixel
    return green >= ARROW_GREEN[1] * 3 // 4 and red < green // 2 and blue < green // 2


def first_run(rows):
    """The first run of consecutive rows."""
    run = rows[:1]
    for y in rows[1:]:
        if y != run[-1] + 1:
            break
        run.append(y)
    return run


def sizes(picture):
    """Heights in pixels of the toolbar's first arrow, the book heading and the body's first row
    (its letters, left of the centred portion name), and the gutter left of the body."""
    # Stretched smoothly, the arrow's green is blended at its edges: any clearly green pixel counts.
    arrow = first_run(rows_holding(picture, is_green, right=picture.width // 8))
    if not arrow:
        fail("no toolbar arrow in the window")
    # Below the toolbar, whose binoculars are blue too.
    heading = first_run(rows_holding(picture, lambda p: p == BLUE, top=arrow[-1] + len(arrow)))
    if not heading:
        fail("no blue heading in the window")
    below = heading[-1] + 1
    dark = rows_holding(picture, lambda p: max(p) < 96, right=picture.width // 3, top=below)
    body = first_run(dark)
    if not body:
        fail("no body text below the heading")
    return {"toolbar image": len(arrow), "heading": len(heading), "body": len(body),
            "gutter": text_gutter(picture, dark)}


with Settings() as settings:
    measured = {}
    for dots in RESOLUTIONS:
        settings.wine("wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                      "/t", "REG_DWORD", "/d", str(dots), "/f", wait=True)
        # The new resolution is read when Wine starts afresh: the old server is ended, and gone,
        # before the reader starts, or the reader could meet the old server on its way out.
        subprocess.run(["wineserver", "-k"], env=settings.environment(), capture_output=True)
        subprocess.run(["wineserver", "-w"], env=settings.environment(), capture_output=True)
        reader = start_reader(settings)
        screenshot("resolution-%d" % dots)
        measured[dots] = sizes(window_pixels(reader.window))
        reader.quit()
    for dots in RESOLUTIONS[1:]:
        factor = dots / RESOLUTIONS[0]
        for part, height in measured[dots].items():
            grown = height / measured[RESOLUTIONS[0]][part]
            if abs(grown - factor) > 0.25 * factor:
                fail("at %d dots per inch the %s is %.2f times as high as at 96, not %.2f: %s"
                     % (dots, part, grown, factor, measured))
print("ok")
