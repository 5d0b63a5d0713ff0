"""Two clicks in quick succession (300 ms apart, inside the double-click time) turn two pages, as
two slow clicks do, and select nothing: Ctrl+C then copies the whole article."""

import subprocess
import sys

from lumera_e2e import WINE, Settings, fail, start_reader, wait_for, xdotool

CLI = sys.argv[2]
ARTICLE = 1
SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:%08x
"LastPosition"=dword:00000000
""" % ARTICLE


def clipboard():
    """The clipboard's text; Wine hands it to X with plain line feeds for the program's CR LF."""
    text = subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10
    ).stdout
    return text.replace(b"\n", b"\r\n") if WINE else text


def position_after(settings, clicks, apart_ms, copy=False):
    """The stored position after that many clicks on the lower half of the article, and with
    `copy` what Ctrl+C put on the clipboard after them."""
    settings.write(SETTINGS)
    reader = start_reader(settings)
    if not WINE:
        reader.place(0, 0, 900, 700)
    x, y, width, height = reader.geometry()
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height * 3 // 4))
    xdotool("click", "--repeat", str(clicks), "--delay", str(apart_ms), "1")
    copied = None
    if copy:
        reader.keys("ctrl+c")
        copied = wait_for(clipboard, "Ctrl+C put nothing on the clipboard")
    reader.quit()
    return settings.values().get("LastPosition"), copied


with Settings() as settings:
    one, _ = position_after(settings, 1, 0)
    slow, _ = position_after(settings, 2, 700)
    quick, copied = position_after(settings, 2, 300, copy=True)
    article = subprocess.run(
        settings.command(CLI) + ["text", str(ARTICLE)], env=settings.environment(),
        capture_output=True, check=True,
    ).stdout
    if not 0 < one < slow:
        fail("one click left the position at %s, two slow clicks at %s" % (one, slow))
    if quick != slow:
        fail("two clicks 300 ms apart left the position at %s, not %s" % (quick, slow))
    if copied != article:
        fail("after two quick clicks Ctrl+C did not copy the whole article: %r" % copied[:80])
print("ok")
