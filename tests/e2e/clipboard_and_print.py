"""Ctrl+C puts the article on the clipboard as text with LF line ends, exactly as
`lumera-cli text` gives it; Ctrl+E appends a second copy. Ctrl+P shows the page setup, which on a
machine without printers offers a PDF file at home, named after the article; Enter prints it, every page with the header
and its numbered footer, and the margins and the choice are stored."""

import os
import subprocess
import sys

from lumera_e2e import (
    Settings,
    fail,
    press,
    screenshot,
    start_reader,
    wait_for,
    window_named,
)

CLI = sys.argv[2]


class SettingsAtHome(Settings):
    """The scenario's folder is also the home folder, where the PDF goes."""

    def environment(self):
        return dict(super().environment(), HOME=self.folder)


def clipboard():
    result = subprocess.run(
        ["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=10
    )
    return result.stdout


with SettingsAtHome() as settings:
    reader = start_reader(settings)
    reader.keys("ctrl+c")
    copied = wait_for(clipboard, "Ctrl+C put nothing on the clipboard")
    if b"\n" not in copied or b"\r" in copied:
        fail("the clipboard's line ends are not LF: %r" % copied[:80])
    reader.keys("ctrl+e")
    wait_for(lambda: clipboard() == copied + copied,
             "Append did not leave two copies one after the other")

    reader.keys("ctrl+p")
    page_setup = wait_for(lambda: window_named("Page Setup"), "no page setup")
    screenshot("page_setup")
    press(page_setup, "Return")

    def printed():
        found = [name for name in os.listdir(settings.folder) if name.endswith(".pdf")]
        path = os.path.join(settings.folder, found[0]) if found else None
        return path if path and os.path.getsize(path) > 0 else None

    pdf = wait_for(printed, "no PDF printed", 30)
    screenshot("after_return")
    reader.quit()

    lesson = settings.values()["Lesson"]
    expected = subprocess.run([CLI, "text", str(lesson)], capture_output=True, check=True).stdout
    if copied != expected:
        fail("the clipboard does not hold article %d as lumera-cli text gives it" % lesson)

    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout
    pages = [page for page in text.decode("utf-8").split("\f") if page.strip()]
    for number, page in enumerate(pages, start=1):
        page = page.strip()
        if not page.startswith('BS"D') or not page.endswith("Page %d" % number):
            fail("page %d lacks its header or footer" % number)
    values = settings.values()
    for name in ("PrintLeft", "PrintTop", "PrintRight", "PrintBottom"):
        if values.get(name) != 1000:
            fail("%s stored as %s" % (name, values.get(name)))
    if not values.get("DevMode"):
        fail("the printer choice was not stored")
print("ok")
