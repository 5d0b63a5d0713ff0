"""Menus opened and closed from the keyboard, without a window manager: after each sequence the
main window takes keys again (Right moves on one article, Ctrl+Q quits) without a click."""

from lumera_e2e import Settings, fail, start_reader

START = 5
SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:%08x
""" % START

SEQUENCES = [
    ["alt+f", "Escape", "Escape"],
    ["alt+f", "Escape", "alt+g", "Escape", "Escape"],
    ["alt+g", "Escape", "alt+f", "Escape", "Escape"],
    ["alt+f", "Right", "Escape", "Escape"],
    ["alt", "Escape"],
    ["alt", "alt"],
]

with Settings() as settings:
    for keys in SEQUENCES:
        settings.write(SETTINGS)
        reader = start_reader(settings)
        reader.keys(*keys)
        reader.keys("Right")
        reader.quit()  # fails when Ctrl+Q is not taken
        if settings.values().get("Lesson") != START + 1:
            fail("after %s the Right key did not move on" % ", ".join(keys))
print("ok")
