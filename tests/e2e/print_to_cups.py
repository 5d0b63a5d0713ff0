"""Ctrl+P then Enter on a machine whose default printer is a CUPS queue prints there: the page
setup offers the queue, and the job reaches the printer. The queue is a cups-pdf printer on a
cupsd of the scenario's own, so the sheets it would print can be read back as a PDF, with the
article's text and every page's header and footer on them.

cupsd runs backends as root only: without root, cupsd or cups-pdf the scenario is skipped."""

import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

from lumera_e2e import Settings, fail, press, screenshot, start_reader, wait_for, window_named

CLI = sys.argv[2]
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this scenario
QUEUE = "LumeraTestPdf"
CUPSD = "/usr/sbin/cupsd"
CUPS_PDF = "/usr/lib/cups/backend/cups-pdf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIPPED)


class PrivateCups:
    """A cupsd listening only on a socket in a folder of its own, with one cups-pdf queue as the
    default printer. Its filters run as the lp user, so their folders are open to it."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="lumera-cups-")
        os.chmod(self.folder, 0o755)
        self.socket = os.path.join(self.folder, "cups.sock")
        folders = {name: os.path.join(self.folder, name) for name in
                   ("root", "spool", "cache", "state", "log", "tmp")}
        for path in folders.values():
            os.makedirs(path)
        os.chmod(folders["tmp"], 0o1777)
        os.chmod(folders["spool"], 0o770)
        shutil.chown(folders["spool"], group="lp")
        self.log = os.path.join(folders["log"], "error_log")
        self.spool = folders["spool"]
        server = os.path.join(self.folder, "cupsd.conf")
        with open(server, "w") as conf:
            conf.write(
                "Listen %s\nLogLevel warn\nErrorLog %s\nWebInterface No\nBrowsing No\n"
                "PreserveJobFiles Yes\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                % (self.socket, self.log)
            )
        files = os.path.join(self.folder, "cups-files.conf")
        with open(files, "w") as conf:
            conf.write(
                "ServerRoot %(root)s\nRequestRoot %(spool)s\nCacheDir %(cache)s\n"
                "StateDir %(state)s\nTempDir %(tmp)s\nSystemGroup root\n" % folders
                + "ErrorLog %s\nAccessLog %s\nPageLog %s\n"
                % (self.log, os.devnull, os.devnull)
            )
        self.process = subprocess.Popen(
            [CUPSD, "-f", "-c", server, "-s", files],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        )
        deadline = time.time() + 10
        while not os.path.exists(self.socket) and self.process.poll() is None:
            if time.time() > deadline:
                break
            time.sleep(0.1)
        if not os.path.exists(self.socket):
            self.stop()
            skip("cupsd could not be started: %s" % self.process.stderr.read().decode()[-300:])
        self.admin("-p", QUEUE, "-E", "-v", "cups-pdf:/", "-P", CUPS_PDF_PPD)
        self.admin("-d", QUEUE)
        return self

    def admin(self, *arguments):
        result = subprocess.run(["lpadmin", *arguments], env=self.environment(),
                                capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            self.stop()
            skip("lpadmin %s failed: %s" % (" ".join(arguments), result.stderr.strip()))

    def environment(self):
        return dict(os.environ, CUPS_SERVER=self.socket)

    def documents(self):
        """The documents of the jobs as they were sent to the queue, kept in the spool."""
        return sorted(os.path.join(self.spool, name) for name in os.listdir(self.spool)
                      if name.startswith("d"))

    def errors(self):
        try:
            with open(self.log, errors="replace") as log:
                return [line for line in log if line.startswith("E ")][-5:]
        except FileNotFoundError:
            return []

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __exit__(self, *exception):
        self.stop()


class SettingsOnCups(type(Settings())):
    """The reader (on Linux, or under Wine, which prints through CUPS too) asks the scenario's
    cupsd for its printers."""

    def __new__(cls, socket):
        return super().__new__(cls)

    def __init__(self, socket):
        self.socket = socket

    def environment(self):
        return dict(super().environment(), CUPS_SERVER=self.socket)


if os.getuid() != 0:
    skip("cupsd runs the cups-pdf backend only for root")
for needed in (CUPSD, CUPS_PDF, CUPS_PDF_PPD, shutil.which("lpadmin") or "lpadmin"):
    if not os.path.exists(needed):
        skip("%s is not installed (cups and printer-driver-cups-pdf)" % needed)

# cups-pdf puts what it prints in the PDF folder of the home of whoever printed.
printed_into = os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "PDF")
before = set(os.listdir(printed_into)) if os.path.isdir(printed_into) else set()


def new_pdfs():
    if not os.path.isdir(printed_into):
        return []
    return [os.path.join(printed_into, name) for name in os.listdir(printed_into)
            if name not in before and name.endswith(".pdf")]


def pages_of(pdf):
    result = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        if line.startswith("Pages:"):
            return int(line.split()[1])
    return 0


# cups-pdf prints through PostScript, which keeps the look of Qt's text but not the text itself;
# the Linux reader's text is read from the PDF it sent. Wine sends PostScript with the fonts in
# it, and there the printed PDF keeps the text.
def pdf_text(pdf):
    result = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def is_pdf(path):
    with open(path, "rb") as document:
        return document.read(5) == b"%PDF-"


def median_word_height(pdf):
    """In points: a body drawn in a font made for another resolution is a speck on paper."""
    result = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True)
    heights = sorted(float(top_bottom[1]) - float(top_bottom[0]) for top_bottom in
                     re.findall(r'yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)"',
                                result.stdout.decode("utf-8")))
    return heights[len(heights) // 2] if heights else 0


with PrivateCups() as cups, SettingsOnCups(cups.socket) as settings:
    reader = start_reader(settings)
    reader.keys("ctrl+p")
    # Wine's own page setup dialog has a title of its own.
    page_setup = wait_for(lambda: window_named("Page Setup") or window_named("Setup Page"),
                          "no page setup")
    screenshot("page_setup_cups")
    press(page_setup, "Return")
    try:
        wait_for(lambda: any(pages_of(pdf) > 0 for pdf in new_pdfs()),
                 "nothing reached the CUPS queue; cupsd said: %s" % "".join(cups.errors()), 60)
        reader.quit()
        sent = cups.documents()
        if len(sent) != 1:
            fail("the queue received %d documents, not one" % len(sent))
        with_text = sent[0] if is_pdf(sent[0]) else new_pdfs()[0]
        text = pdf_text(with_text)
        if pages_of(new_pdfs()[0]) != len(text.split("\f")) - 1:
            fail("the printer printed another number of pages than it was sent")
        # The body in the first-run size, 12 points: its words stand about that high.
        if median_word_height(with_text) < 9:
            fail("the words are printed %.1f points high" % median_word_height(with_text))
    finally:
        for pdf in new_pdfs():
            os.remove(pdf)

    lesson = settings.values()["Lesson"]
    article = subprocess.run(settings.command(CLI) + ["text", str(lesson)],
                             env=settings.environment(), capture_output=True,
                             check=True).stdout.decode("latin-1")

    def check_pages(text, by):
        pages = [page.strip() for page in text.split("\f") if page.strip()]
        if not pages:
            fail("the PDF printed by %s holds no text" % by)
        for number, page in enumerate(pages, start=1):
            if not page.startswith('BS"D') or not page.endswith("Page %d" % number):
                fail("page %d printed by %s lacks its header or footer:\n%s"
                     % (number, by, page[:200]))
        printed = " ".join(" ".join(pages).split())
        opening = [line for line in article.splitlines() if len(line.split()) >= 4][:3]
        for line in opening:
            words = " ".join(line.split()[:4])
            if words not in printed:
                fail("the article's words %r are not on the pages printed by %s" % (words, by))

    check_pages(text, "the reader")
    if settings.values().get("DevMode", b"").find(QUEUE.encode("utf-16-le")) < 0:
        fail("the CUPS queue was not stored as the printer")

    # The Windows lumera-cli prints on the default printer, or the one named, as the reader does.
    if settings.command(CLI)[0] == "wine":
        for named in ([], ["--printer", QUEUE]):
            command = settings.command(CLI) + ["print", str(lesson), *named]
            if subprocess.run(command, env=settings.environment(), timeout=120).returncode != 0:
                fail("%s failed" % " ".join(command[1:]))
            try:
                wait_for(lambda: any(pages_of(pdf) > 0 for pdf in new_pdfs()),
                         "lumera-cli print %s reached no queue" % named, 60)
                check_pages(pdf_text(new_pdfs()[0]), "lumera-cli print %s" % " ".join(named))
            finally:
                for pdf in new_pdfs():
                    os.remove(pdf)
print("ok")
