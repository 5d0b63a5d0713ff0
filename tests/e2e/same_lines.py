"""With first-run settings the Windows and the Linux lumera-cli render the same article at the same
size with the same line breaks: the same rows of text, each ending where the other's does, give or
take one row. The two systems' glyphs may differ by a pixel, which can move a word to the next row
and shift the rest of its paragraph by a row; so each row is looked for one row up and down too,
and most rows, not every one, must be found.

Run as `python3 same_lines.py <lumera.exe> <lumera-cli.exe> <Linux lumera-cli>`; without the Linux
program the scenario is skipped."""

import os
import subprocess
import sys
import tempfile

from lumera_e2e import Settings, _pixels_of, fail

WINDOWS_CLI = sys.argv[2]
LINUX_CLI = sys.argv[3] if len(sys.argv) > 3 else ""
SKIPPED = 77
SIZES = ((600, 400), (900, 700))
ARTICLES = (1, 5, 33)
SLACK = 6  # pixels a row's end may differ by: the same words, drawn by two systems


def picture(path):
    png = open(path, "rb").read()
    xwd = subprocess.run(["convert", "png:-", "xwd:-"], input=png, capture_output=True,
                         check=True).stdout
    return _pixels_of(xwd)


def rows(image):
    """The rows of text from the top: where each one's ink ends on the right."""
    found = []
    inked = None
    for y in range(image.height):
        xs = [x for x in range(image.width) if max(image.pixel(x, y)) < 128]
        if xs:
            inked = max(inked or 0, xs[-1])
        elif inked is not None:
            found.append(inked)
            inked = None
    return found


if not LINUX_CLI or not os.path.exists(LINUX_CLI):
    print("SKIPPED: the Linux lumera-cli is not built")
    sys.exit(SKIPPED)

with Settings() as settings, tempfile.TemporaryDirectory() as folder:
    for article in ARTICLES:
        for width, height in SIZES:
            size = ["--width", str(width), "--height", str(height)]
            linux = os.path.join(folder, "linux.png")
            subprocess.run([LINUX_CLI, "render", str(article), *size, "-o", linux],
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                           capture_output=True, check=True)
            windows = "windows.png"
            subprocess.run(settings.command(WINDOWS_CLI) +
                           ["render", str(article), *size, "-o", windows],
                           env=settings.environment(), cwd=folder, capture_output=True,
                           check=True)
            ours, theirs = rows(picture(os.path.join(folder, windows))), rows(picture(linux))
            if abs(len(ours) - len(theirs)) > 1:
                fail("article %d at %dx%d: %d rows on Windows, %d on Linux"
                     % (article, width, height, len(ours), len(theirs)))
            unmatched = [number for number, end in enumerate(theirs)
                         if not any(abs(end - other) <= SLACK
                                    for other in ours[max(0, number - 1) : number + 2])]
            if len(unmatched) > len(theirs) // 4:
                fail("article %d at %dx%d: rows %s of %d end elsewhere on Windows:\n%s\n%s"
                     % (article, width, height, unmatched, len(theirs), ours, theirs))
print("ok")
