"""The View menu's keys: Ctrl++ and Ctrl+= make the text larger, Ctrl+- smaller, the size is kept
for the next start and Ctrl+0 gives the default back; F11 shows the window over the whole screen
and F11 or Escape gives it back, and a window closed while full screen stores its normal place."""

from lumera_e2e import Settings, fail, start_reader, wait_for

SCREEN = (0, 0, 1280, 1024)


def stored_place(values):
    return tuple(values.get(name) for name in ("Left", "Top", "Width", "Height"))


with Settings() as settings:
    reader = start_reader(settings)
    reader.keys("ctrl+plus", "ctrl+plus", "ctrl+minus", "ctrl+equal")
    reader.quit()
    if settings.values().get("FontSize") != 16:
        fail("FontSize stored as %s after 12, 14, 16, 14, 16" % settings.values().get("FontSize"))

    reader = start_reader(settings)
    reader.place(100, 80, 700, 500)
    normal = reader.geometry()
    for leave in ("F11", "Escape"):
        reader.keys("F11")
        wait_for(lambda: reader.geometry() == SCREEN, "F11 did not fill the screen: %s" % (
            reader.geometry(),))
        reader.keys(leave)
        wait_for(lambda: reader.geometry() == normal, "%s did not give the window back: %s" % (
            leave, reader.geometry()))
    # The place a normal window stores (on Windows its frame's, around what X shows).
    reader.quit()
    normal = stored_place(settings.values())

    reader = start_reader(settings)
    reader.keys("F11", "ctrl+0")
    reader.quit()
    values = settings.values()
    if values.get("FontSize", 0) != 0:
        fail("Ctrl+0 left FontSize at %s" % values.get("FontSize"))
    stored = stored_place(values)
    if stored != normal or values.get("showCmd") != 1:
        fail("closed full screen, the stored place is %s, showCmd %s; normal was %s" % (
            stored, values.get("showCmd"), normal))
print("ok")
