"""The toolbar strip in the day's and the night's colours is painted, not left black or showing
what was on the screen; in both every button's image stands out from it by at least 3:1, the
letter A of the Font button included, and turning Night Colors off paints the day's strip again
at once."""

from lumera_e2e import (
    ARROW_GREEN,
    Settings,
    fail,
    screenshot,
    start_reader,
    steady_pixels,
    wait_for,
    window_pixels,
)

BUTTONS = 7


def luminance(colour):
    def linear(channel):
        c = channel / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def button_places(picture):
    """The centres of the buttons and the strip's middle row, from the green arrows of the first
    and the third button."""
    columns = [x for x in range(picture.width // 2)
               if any(picture.pixel(x, y) == ARROW_GREEN for y in range(picture.height // 4))]
    if not columns:
        fail("no toolbar arrows in the window")
    runs = [[columns[0]]]
    for x in columns[1:]:
        if x == runs[-1][-1] + 1:
            runs[-1].append(x)
        else:
            runs.append([x])
    if len(runs) < 2:
        fail("only one toolbar arrow in the window")
    first, third = ((run[0] + run[-1]) / 2 for run in runs[:2])
    rows = [y for y in range(picture.height // 4)
            if any(picture.pixel(x, y) == ARROW_GREEN for x in runs[0])]
    pitch = (third - first) / 2
    return [round(first + i * pitch) for i in range(BUTTONS)], (rows[0] + rows[-1]) // 2, pitch


def check_strip(picture, places, middle, pitch, colours, least_contrast):
    strip = picture.pixel(round(places[-1] + pitch), middle)
    if strip == (0, 0, 0):
        fail("the toolbar strip is black in the %s colours" % colours)
    half = int(pitch * 0.4)
    for number, x in enumerate(places, start=1):
        image = {picture.pixel(x + dx, middle + dy)
                 for dx in range(-half, half + 1) for dy in range(-half, half + 1)}
        best = max(contrast(colour, strip) for colour in image)
        if best < least_contrast:
            fail("button %d stands out from the %s strip %s by only %.2f:1"
                 % (number, colours, strip, best))


with Settings() as settings:
    reader = start_reader(settings)
    day = steady_pixels(reader.window, "no toolbar arrows in the window",
                        lambda picture: picture.holds(ARROW_GREEN))
    screenshot("toolbar-day")
    places, middle, pitch = button_places(day)
    check_strip(day, places, middle, pitch, "day", 3)
    strip = (round(places[-1] + pitch), middle)
    reader.keys("alt+v", "n")
    wait_for(lambda: window_pixels(reader.window).pixel(*strip) != day.pixel(*strip),
             "the strip kept the day's colour after Night Colors went on")
    screenshot("toolbar-night")
    check_strip(steady_pixels(reader.window), places, middle, pitch, "night", 3)
    # Night Colors off: the strip is the day's again at once, not only after a resize.
    reader.keys("alt+v", "n")
    wait_for(lambda: window_pixels(reader.window).pixel(*strip) == day.pixel(*strip),
             "the strip stayed dark after Night Colors went off")
    check_strip(window_pixels(reader.window), places, middle, pitch, "day", 3)
    reader.quit()
print("ok")
