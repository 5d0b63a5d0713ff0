"""F1 opens the about box over the reader (a second window titled Lumera) and Escape closes it;
the same again from the File menu's About."""

from lumera_e2e import Settings, press, screenshot, start_reader, wait_for, xdotool


def about_box(reader):
    """The window titled Lumera beside the reader's, or None."""
    windows = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
    return next((window for window in windows if window != reader.window), None)


with Settings() as settings:
    reader = start_reader(settings)
    reader.keys("F1")
    box = wait_for(lambda: about_box(reader), "F1 showed no about box")
    screenshot("about_box")
    press(box, "Escape")
    wait_for(lambda: not about_box(reader), "Escape did not close the about box")
    reader.keys("alt+f", "Return")  # About is the first item; its letter A is also Append's
    box = wait_for(lambda: about_box(reader), "File > About showed no about box")
    press(box, "Escape")
    wait_for(lambda: not about_box(reader), "Escape did not close the about box the second time")
    reader.quit()
print("ok")
