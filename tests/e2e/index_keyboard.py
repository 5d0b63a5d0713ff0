"""Choosing an article in "Choose Section" with the keyboard alone: the focus starts on the
current article, the arrows and Home move it, and Enter opens the focused entry."""

from lumera_e2e import Settings, fail, press, screenshot, start_reader, wait_for, window_named

SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:%08x
"""

NOACH, LECH_LECHA, BERAISHIS = 2, 3, 1


def dialog_window():
    return window_named("Choose Section")


def choose_by_keys(settings, current, keys, expected, shot=None):
    settings.write(SETTINGS % current)
    reader = start_reader(settings)
    reader.keys("ctrl+d")
    dialog = wait_for(dialog_window, "Ctrl+D opened no Choose Section dialog")
    press(dialog, *keys)
    if shot:
        screenshot(shot)
    press(dialog, "Return")
    wait_for(lambda: not dialog_window(), "Enter on an entry left the dialog open")
    reader.quit()
    chosen = settings.values().get("Lesson")
    if chosen != expected:
        fail("%s from article %d chose %s, not %d" % (" ".join(keys), current, chosen, expected))


with Settings() as settings:
    choose_by_keys(settings, NOACH, ["Down"], LECH_LECHA, shot="index_keyboard_focus")
    choose_by_keys(settings, BERAISHIS, ["Home", "Down", "Down"], NOACH)
print("ok")
