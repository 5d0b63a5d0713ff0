"""Save as PDF on a disk that fills up while the PDF is written: the reader says the document
could not be written, leaves no PDF, and goes on as before."""

import os
import resource
import signal
import subprocess

from lumera_e2e import PROGRAM, Reader, Settings, fail, press, wait_for, window_named

LIMIT = 20000  # bytes: more than the settings, less than any article's PDF


class SettingsAtHome(Settings):
    """The scenario's folder is also the home folder, where the PDF goes."""

    def environment(self):
        return dict(super().environment(), HOME=self.folder)


def small_disk():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


with SettingsAtHome() as settings:
    process = subprocess.Popen([PROGRAM], env=settings.environment(), preexec_fn=small_disk)
    wait_for(lambda: window_named("Lumera"), "no main window", 20)
    reader = Reader(process, window_named("Lumera"))
    reader.keys("ctrl+p")
    wait_for(lambda: window_named("Page Setup"), "no page setup")
    press(window_named("Page Setup"), "Return")
    wait_for(lambda: window_named("Error Printing"), "the failed write was not reported", 20)
    press(window_named("Error Printing"), "Return")
    if [name for name in os.listdir(settings.folder) if name.endswith(".pdf")]:
        fail("a PDF that could not be written whole was left")
    reader.quit()
    if not settings.values().get("DevMode"):
        fail("the printer choice was not stored")
print("ok")
