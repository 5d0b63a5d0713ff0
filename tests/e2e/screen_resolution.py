"""The Windows program at 96, 120, 144 and 192 dots per inch (Wine's LogPixels): the article's
body, its heading, the toolbar's images and the gutter beside the text all grow by the same factor,
so a 150 % screen does not show tiny body text under a large heading; so do Choose Font's preview
and the about box's picture beside the dialogs' own text."""

import subprocess

from lumera_e2e import (ARROW_GREEN, Settings, fail, press, screenshot, start_reader,
                        steady_pixels, text_gutter, wait_for, window_named, xdotool)

BLUE = (0x00, 0x00, 0xFF)
BLACK = (0x00, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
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


def runs(rows):
    """The runs of consecutive rows."""
    found = []
    for y in rows:
        if found and y == found[-1][-1] + 1:
            found[-1].append(y)
        else:
            found.append([y])
    return found


def preview_height(picture):
    """Height of the text in Choose Font's preview. Near the dialog's right edge, the tallest white
    run is the inside of the preview box."""
    x = picture.width * 9 // 10
    white = [y for y in range(picture.height) if picture.pixel(x, y) == WHITE]
    if not white:
        fail("no preview box in Choose Font")
    box = max(runs(white), key=len)
    text = rows_holding(picture, lambda p: max(p) < 96, right=x, top=box[0])
    text = [y for y in text if y <= box[-1]]
    if not text:
        fail("no text in Choose Font's preview")
    return text[-1] - text[0] + 1


def picture_height(picture):
    """Height of the about box's picture, black on white in the box's top right: the tallest run
    of rows holding black there (the caption's button and the text lines are lower)."""
    rows = rows_holding(picture, lambda p: p == BLACK, left=picture.width * 3 // 5,
                        right=picture.width * 19 // 20)
    top_half = [run for run in runs(rows) if run[0] < picture.height // 2]
    if not top_half:
        fail("no picture in the about box")
    return max(len(run) for run in top_half)


def dialog_sizes(reader):
    """Choose Font's preview and the about box's picture, each dialog opened and closed."""
    reader.keys("ctrl+f")
    font_dialog = wait_for(lambda: window_named("Choose Font"), "Ctrl+F opened no Choose Font")
    preview = preview_height(steady_pixels(font_dialog, "Choose Font was not drawn",
                                           lambda picture: picture.holds(WHITE)))
    press(font_dialog, "Escape")
    wait_for(lambda: not window_named("Choose Font"), "Escape left Choose Font open")
    reader.keys("alt+f", "Return")  # About is the first item
    about = wait_for(lambda: [w for w in xdotool("search", "--onlyvisible", "--name", "^Lumera$")
                              .split() if w != reader.window], "File > About showed no box")[0]
    picture = picture_height(steady_pixels(about, "the about box was not drawn",
                                           lambda picture: picture.holds(BLACK)))
    press(about, "Escape")
    return {"font preview": preview, "about picture": picture}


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
        picture = steady_pixels(reader.window, "the reader's window was not drawn",
                                lambda picture: picture.holds(ARROW_GREEN))
        screenshot("resolution-%d" % dots)
        measured[dots] = sizes(picture)
        measured[dots].update(dialog_sizes(reader))
        reader.quit()
    for dots in RESOLUTIONS[1:]:
        factor = dots / RESOLUTIONS[0]
        for part, height in measured[dots].items():
            grown = height / measured[RESOLUTIONS[0]][part]
            if abs(grown - factor) > 0.25 * factor:
                fail("at %d dots per inch the %s is %.2f times as high as at 96, not %.2f: %s"
                     % (dots, part, grown, factor, measured))
print("measured", measured)
print("ok")
