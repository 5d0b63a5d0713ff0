"""A letter that two items of the File menu share ("&Choose Article" and "&Copy") moves the
highlight between them and chooses neither: Alt+F, C, Enter opens Choose Section and leaves the
clipboard as it was; Alt+F, C, C, Enter copies the article."""

import subprocess

from lumera_e2e import Settings, fail, press, start_reader, wait_for, window_named, xdotool

SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:00000007
"""
BEFORE = b"held before the menu was opened"


def clipboard():
    return subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10
    ).stdout


def dialog_window():
    return window_named("Choose Section")


def in_the_file_menu(reader, *keys):
    """Alt+F, then each key to the open menu (not through the main window, which would close it)."""
    reader.keys("alt+f")
    for key in keys:
        xdotool("key", key)


with Settings() as settings:
    settings.write(SETTINGS)
    reader = start_reader(settings)
    # xclip stays behind to serve the text until another program takes the clipboard.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=BEFORE, timeout=10)
    in_the_file_menu(reader, "c", "Return")
    wait_for(dialog_window, "Alt+F, C, Enter opened no Choose Section dialog")
    if clipboard() != BEFORE:
        fail("Alt+F, C, Enter changed the clipboard to %r" % clipboard()[:80])
    press(dialog_window(), "Escape")
    wait_for(lambda: not dialog_window(), "Escape left Choose Section open")

    in_the_file_menu(reader, "c", "c", "Return")
    copied = wait_for(lambda: clipboard() != BEFORE and clipboard(),
                      "Alt+F, C, C, Enter did not copy the article")
    if dialog_window():
        fail("Alt+F, C, C, Enter opened Choose Section")
    if b"Vayeitzei (Genesis 28:10-32:3)" not in copied:
        fail("the clipboard does not hold the article: %r" % copied[:80])
    reader.quit()
print("ok")
