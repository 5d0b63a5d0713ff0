"""Two prints to PDF in a row: each article's file is named after the article, as its title
has it, so the second print leaves the first one's file alone. Printing the first article again
asks before its file is replaced: No goes back to the page setup, Yes replaces it."""

import glob
import os
import subprocess

from lumera_e2e import (Settings, fail, press, screenshot, start_reader, wait_for, window_named,
                        xdotool)

REPLACE_BOX = "Save as PDF file"


class SettingsAtHome(Settings):
    """The scenario's folder is also the home folder, where the PDFs go."""

    def environment(self):
        return dict(super().environment(), HOME=self.folder)


def pdf_title(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return next(line.split(":", 1)[1].strip() for line in info.splitlines()
                if line.startswith("Title:"))


def stamp(path):
    status = os.stat(path)
    return status.st_mtime_ns, status.st_size


def pdfs(folder):
    return sorted(glob.glob(os.path.join(folder, "*.pdf")))


def print_with_enter(reader):
    reader.keys("ctrl+p")
    press(wait_for(lambda: window_named("Page Setup"), "no page setup"), "Return")


with SettingsAtHome() as settings:
    reader = start_reader(settings)
    print_with_enter(reader)
    first = wait_for(lambda: pdfs(settings.folder), "the first print made no PDF")[0]
    wait_for(lambda: not window_named("Page Setup") and os.path.getsize(first) > 0,
             "the first PDF was not written")
    if os.path.basename(first) != pdf_title(first) + ".pdf":
        fail("%s is not named after its title %r" % (first, pdf_title(first)))
    before = stamp(first)

    reader.keys("Right")
    print_with_enter(reader)
    both = wait_for(lambda: len(pdfs(settings.folder)) == 2 and pdfs(settings.folder),
                    "the next article's print did not make a second PDF")
    second = next(path for path in both if path != first)
    wait_for(lambda: os.path.getsize(second) > 0, "the second PDF was not written")
    if os.path.basename(second) != pdf_title(second) + ".pdf":
        fail("%s is not named after its title" % second)
    if stamp(first) != before:
        fail("the second print wrote over the first one's file")

    reader.keys("Left")
    print_with_enter(reader)
    wait_for(lambda: window_named(REPLACE_BOX), "no question before the file is replaced")
    screenshot("replace_question")
    xdotool("windowfocus", "--sync", window_named(REPLACE_BOX))
    xdotool("key", "Escape")  # No
    wait_for(lambda: not window_named(REPLACE_BOX), "No did not close the question")
    if not window_named("Page Setup"):
        fail("No did not go back to the page setup")
    if stamp(first) != before:
        fail("the file was replaced although the reader said no")
    # Without a window manager nothing hands the focus back: it is given back here.
    xdotool("windowfocus", "--sync", window_named("Page Setup"))
    xdotool("key", "Return")
    wait_for(lambda: window_named(REPLACE_BOX), "OK again did not ask again")
    xdotool("windowfocus", "--sync", window_named(REPLACE_BOX))
    xdotool("key", "alt+y")
    wait_for(lambda: stamp(first) != before and not window_named("Page Setup"),
             "Yes did not replace the file")
    reader.quit()
print("ok")
