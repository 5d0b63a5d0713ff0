"""File > Export Readings through the file chooser: Alt+F, E offers the year's file in the home
folder, Enter saves it, and the file holds exactly the bytes `lumera-cli ics` writes for the same
Hebrew year and schedule. The zone is Israel's, so the schedule is Israel's as the zone says.

Usage: export_readings.py LUMERA LUMERA_CLI"""

import glob
import os
import subprocess
import sys

from lumera_e2e import Settings, fail, press, screenshot, start_reader, wait_for, window_named

CLI = sys.argv[2]
CHOOSER = "Export Readings"


class SettingsAtHome(Settings):
    """The scenario's folder is also the home folder, where the file is offered."""

    def environment(self):
        return dict(super().environment(), HOME=self.folder, TZ="Asia/Jerusalem")


def cli(settings, *arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, env=settings.environment(),
                          check=True).stdout


def exported(folder):
    return sorted(glob.glob(os.path.join(folder, "*.ics")) +
                  glob.glob(os.path.join(folder, "*", "*.ics")))


with SettingsAtHome() as settings:
    hebrew_year = cli(settings, "week").decode().split("\t")[1].split()[-1]
    expected = cli(settings, "ics", hebrew_year, "--israel")
    if cli(settings, "ics", hebrew_year) != expected:
        fail("lumera-cli does not take Israel's schedule from Israel's zone")

    reader = start_reader(settings)
    reader.keys("alt+f", "e")
    chooser = wait_for(lambda: window_named(CHOOSER), "Alt+F, E opened no chooser named " + CHOOSER)
    screenshot("export-readings")
    press(chooser, "Return")
    files = wait_for(lambda: exported(settings.folder), "Enter in the chooser saved no file")
    wait_for(lambda: not window_named(CHOOSER), "the chooser stayed open")
    name = os.path.basename(files[0])
    if files != [os.path.join(os.path.dirname(files[0]), name)] or \
            name != "Readings %s Israel.ics" % hebrew_year:
        fail("the chooser saved %s" % files)
    wait_for(lambda: open(files[0], "rb").read() == expected,
             "the exported file is not the bytes lumera-cli ics writes")
    reader.quit()
print("ok")
