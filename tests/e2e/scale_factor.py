"""The Linux reader under QT_SCALE_FACTOR 1.5 and 2: the toolbar's images, the article's heading,
the gutter beside the text and the index's markers grow with the factor, as the text does."""

import os

from lumera_e2e import (ARROW_GREEN, Settings, fail, press, start_reader, steady_pixels,
                        text_gutter, wait_for, xdotool)

BLUE = (0x00, 0x00, 0xFF)


def first_run(rows):
    run = rows[:1]
    for y in rows[1:]:
        if y != run[-1] + 1:
            break
        run.append(y)
    return run


def rows_holding(picture, colour, right, top=0):
    return [y for y in range(top, picture.height)
            if any(picture.pixel(x, y) == colour for x in range(right))]


def index_marker():
    """The height of the first book's box at the index list's left edge."""
    def dialog():
        return xdotool("search", "--onlyvisible", "--name", "^Choose Section$").split()

    window = wait_for(dialog, "Ctrl+D opened no Choose Section dialog")[0]
    picture = steady_pixels(window, "the index list shows no book's box",
                            lambda picture: (0, 0, 0) in (picture.pixel(0, y)
                                                          for y in range(picture.height)))
    press(window, "Escape")
    black = [y for y in range(picture.height) if picture.pixel(0, y) == (0, 0, 0)]
    return len(first_run(black))


def sizes(factor):
    os.environ["QT_SCALE_FACTOR"] = str(factor)
    with Settings() as settings:
        reader = start_reader(settings)
        picture = steady_pixels(reader.window, "no toolbar arrow at factor %s" % factor,
                                lambda picture: picture.holds(ARROW_GREEN))
        arrow = first_run(rows_holding(picture, ARROW_GREEN, picture.width // 8))
        if not arrow:
            fail("no toolbar arrow at factor %s" % factor)
        heading = first_run(rows_holding(picture, BLUE, picture.width, arrow[-1] + len(arrow)))
        margin = text_gutter(picture, range(heading[-1] + 1, picture.height))
        reader.keys("ctrl+d")
        marker = index_marker()
        reader.quit()
    return {"toolbar image": len(arrow), "heading": len(heading), "gutter": margin,
            "index marker": marker}


measured = {factor: sizes(factor) for factor in (1, 1.5, 2)}
for factor in (1.5, 2):
    for part, height in measured[factor].items():
        grown = height / measured[1][part]
        if abs(grown - factor) > 0.25 * factor:
            fail("at QT_SCALE_FACTOR %s the %s is %.2f times as high as at 1: %s"
                 % (factor, part, grown, measured))
print("ok")
