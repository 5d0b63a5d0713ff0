"""Night Colors: the first start follows the desktop (light under a bare X server), Alt+V N turns
the night's colours on, the window then is light text on a dark background, and the choice is
stored and kept at the next start; turning it off again brings back the day's white."""

from lumera_e2e import Settings, fail, pixels_when, screenshot, start_reader

NIGHT_BACKGROUND = (30, 30, 30)
WHITE = (255, 255, 255)


def share_of(picture, colour):
    """The share of the lower three quarters of the window's picture (below the menu and the
    toolbar) that is exactly that colour, sampled every fourth pixel."""
    hits = total = 0
    for y in range(picture.height // 4, picture.height, 4):
        for x in range(0, picture.width, 4):
            total += 1
            hits += picture.pixel(x, y) == colour
    return hits / total


def light_text_pixels(picture):
    return sum(
        1
        for y in range(picture.height // 4, picture.height, 2)
        for x in range(0, picture.width, 2)
        if min(picture.pixel(x, y)) >= 200
    )


with Settings() as settings:
    reader = start_reader(settings)
    pixels_when(reader.window, lambda picture: share_of(picture, WHITE) >= 0.5,
                "the first start under a light desktop is not in the day's colours")
    reader.keys("alt+v", "n")
    night = pixels_when(reader.window, lambda picture: share_of(picture, NIGHT_BACKGROUND) >= 0.5,
                        "Night Colors did not darken the view")
    screenshot("night-colors")
    if light_text_pixels(night) < 200:
        fail("no light text on the dark background")
    reader.quit()
    if settings.values().get("NightColors") != 1:
        fail("NightColors stored as %s" % settings.values().get("NightColors"))

    reader = start_reader(settings)
    pixels_when(reader.window, lambda picture: share_of(picture, NIGHT_BACKGROUND) >= 0.5,
                "the next start is not in the night's colours")
    reader.keys("alt+v", "n")
    pixels_when(reader.window, lambda picture: share_of(picture, WHITE) >= 0.5,
                "turning Night Colors off did not bring back the day's colours")
    reader.quit()
    if settings.values().get("NightColors") != 0:
        fail("NightColors stored as %s after turning it off" % settings.values().get("NightColors"))
print("ok")
