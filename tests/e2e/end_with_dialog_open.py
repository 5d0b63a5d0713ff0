"""The session ends (SIGTERM, SIGHUP or SIGINT) while a modal dialog or a message box is open,
one of them inside another too: every dialog closes, the reader ends with status 0 and stores
what Ctrl+Q would have stored, and the next start comes up as usual."""

import signal
import subprocess

from lumera_e2e import Settings, fail, press, start_reader, wait_for, xdotool

PINNED = 0x4
NOT_FOUND = "qqzxqq"  # in no article
SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:00000005
"SearchString"=hex:%s,00
""" % ",".join("%02x" % ord(c) for c in NOT_FOUND)


def lumera_windows(count):
    """The windows titled Lumera when there are that many of them."""
    windows = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
    return windows if len(windows) == count else None


def titled(title):
    return lambda: xdotool("search", "--onlyvisible", "--name", "^%s$" % title).split()


# The keys that open the dialog, each with how to see what it opened (the windows on the screen
# then: the next key goes to the one that came last), and the signal that ends the session.
CASES = [
    ("about box", [("F1", lambda: lumera_windows(2))], signal.SIGTERM),
    ("index", [("ctrl+d", titled("Choose Section"))], signal.SIGHUP),
    ("font dialog", [("ctrl+f", titled("Choose Font"))], signal.SIGTERM),
    ("search dialog", [("alt+F3", lambda: lumera_windows(2))], signal.SIGINT),
    ("page setup", [("ctrl+p", titled("Page Setup"))], signal.SIGTERM),
    ("message box", [("F3", lambda: lumera_windows(2))], signal.SIGTERM),
    ("message box over the search dialog",
     [("alt+F3", lambda: lumera_windows(2)), ("Return", lambda: lumera_windows(3))],
     signal.SIGHUP),
]

with Settings() as settings:
    for name, steps, ending in CASES:
        settings.write(SETTINGS)
        reader = start_reader(settings)
        reader.keys("Right")  # article 6, to be stored
        shown = [reader.window]
        for key, opened in steps:
            press(shown[-1], key)
            windows = wait_for(opened, "%s: %s opened nothing" % (name, key))
            shown += [window for window in windows if window not in shown]
        reader.process.send_signal(ending)
        try:
            status = reader.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            reader.process.kill()
            fail("%s: the reader did not end on %s" % (name, ending.name))
        if status != 0:
            fail("%s: the reader ended with status %d on %s" % (name, status, ending.name))
        values = settings.values()
        if values.get("Lesson") != 6 or not values.get("Flags", 0) & PINNED:
            fail("%s: stored %s" % (name, values))
        if "Width" not in values or values.get("SearchString") != NOT_FOUND.encode() + b"\0":
            fail("%s: not everything stored: %s" % (name, values))
    reader = start_reader(settings)
    reader.quit()
print("ok")
