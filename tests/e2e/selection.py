"""A drag across the article selects a passage: it becomes the primary selection, Ctrl+C copies
only it, exactly as the article's own text has it, and a plain click drops it, after which Ctrl+C
copies the whole article again. A passage across paragraphs reaches the primary selection with LF
line ends, as X11 programs expect them."""

import subprocess
import sys

from lumera_e2e import Settings, fail, screenshot, start_reader, wait_for, xdotool

CLI = sys.argv[2]


def selection(name):
    result = subprocess.run(["xclip", "-selection", name, "-o"], capture_output=True, timeout=10)
    return result.stdout


def drag(x1, y1, x2, y2):
    xdotool("mousemove", "--sync", str(x1), str(y1))
    xdotool("mousedown", "1")
    for step in range(1, 6):
        x = x1 + (x2 - x1) * step // 5
        y = y1 + (y2 - y1) * step // 5
        xdotool("mousemove", "--sync", str(x), str(y))
    xdotool("mouseup", "1")


with Settings() as settings:
    reader = start_reader(settings)
    reader.place(0, 0, 900, 700)
    x, y, _, _ = reader.geometry()
    # Across the end of the first body paragraph's first line and into its second.
    drag(x + 40, y + 180, x + 300, y + 198)
    primary = wait_for(lambda: selection("primary"), "the drag made no primary selection")
    screenshot("passage-selected")
    reader.keys("ctrl+c")
    copied = wait_for(lambda: selection("clipboard"), "Ctrl+C put nothing on the clipboard")
    reader.click(x + 450, y + 600)
    reader.keys("ctrl+c")
    whole = wait_for(lambda: (lambda text: text != copied and text)(selection("clipboard")),
                     "after a click Ctrl+C copied the passage again")
    drag(x + 40, y + 180, x + 300, y + 420)
    paragraphs = wait_for(lambda: (lambda text: text != primary and text)(selection("primary")),
                          "the drag across paragraphs did not change the primary selection")
    reader.quit()

    lesson = settings.values()["Lesson"]
    article = subprocess.run([CLI, "text", str(lesson)], capture_output=True, check=True).stdout
    if len(primary) < 10 or primary not in article:
        fail("the primary selection is not a passage of the article: %r" % primary[:80])
    if copied != primary:
        fail("Ctrl+C did not copy the passage alone: %r" % copied[:80])
    if b"\n" not in paragraphs or b"\r" in paragraphs or paragraphs not in article:
        fail("the passage across paragraphs is not the article's text with LF line ends: %r"
             % paragraphs[:80])
    if whole != article:
        fail("after a click Ctrl+C did not copy the whole article")
print("ok")
