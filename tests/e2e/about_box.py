"""F1 opens the about box over the reader (a second window titled Lumera) and Escape closes it;
the same again from the File menu's About."""

import time

from lumera_e2e import Settings, fail, screenshot, start_reader, xdotool


def windows_titled_lumera():
    return len(xdotool("search", "--onlyvisible", "--name", "^Lumera$").split())


def wait_for(count, what):
    deadline = time.time() + 10
    while time.time() < deadline:
        if windows_titled_lumera() == count:
            return
        time.sleep(0.1)
    fail(what)


with Settings() as settings:
    reader = start_reader(settings)
    reader.keys("F1")
    wait_for(2, "F1 showed no about box")
    screenshot("about_box")
    xdotool("key", "Escape")
    wait_for(1, "Escape did not close the about box")
    reader.keys("alt+f", "Return")  # About is the first item; its letter A is also Append's
    wait_for(2, "File > About showed no about box")
    xdotool("key", "Escape")
    wait_for(1, "Escape did not close the about box the second time")
    reader.quit()
print("ok")
