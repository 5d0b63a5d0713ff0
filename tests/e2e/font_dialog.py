"""Ctrl+F opens "Choose Font" with the keyboard in the face list: Down picks a face, Enter is OK,
and the face is the one stored after Ctrl+Q; Escape in a second opening changes nothing; in a
third, the next face and Tab past the size list and the preview to OK, then Enter, store it."""

from lumera_e2e import (
    Settings,
    fail,
    press,
    screenshot,
    start_reader,
    wait_for,
    window_named,
)


def font_dialog():
    return window_named("Choose Font")


def choose(keys):
    press(wait_for(font_dialog, "Ctrl+F opened no Choose Font"), *keys)
    wait_for(lambda: not font_dialog(), "Choose Font stayed open")


with Settings() as settings:
    reader = start_reader(settings)
    reader.keys("ctrl+f")
    wait_for(font_dialog, "Ctrl+F opened no Choose Font")
    screenshot("font_dialog")
    choose(["Down", "Down", "Return"])
    reader.quit()
    stored = settings.text()
    if '"FontName"="' not in stored:
        fail("no face stored after OK")
    if '"FontSize"' in stored:
        fail("a size was stored though none was chosen")
    face = [line for line in stored.splitlines() if line.startswith('"FontName"=')]

    reader = start_reader(settings)
    reader.keys("ctrl+f")
    choose(["Down", "Escape"])
    reader.quit()
    if [line for line in settings.text().splitlines() if line.startswith('"FontName"=')] != face:
        fail("Escape changed the face")

    reader = start_reader(settings)
    reader.keys("ctrl+f")
    choose(["Down", "Tab", "Tab", "Tab", "Return"])
    reader.quit()
    if [line for line in settings.text().splitlines() if line.startswith('"FontName"=')] == face:
        fail("Tab, Tab, Tab and Enter did not store the next face")
print("ok")
