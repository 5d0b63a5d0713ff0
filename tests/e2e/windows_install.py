"""The Windows installer under Wine, as a reader meets it: a silent install into a fresh prefix
leaves lumera.exe in Program Files, a 32-bit GUI program that imports only the system's own DLLs,
shipped without debugging sections.
It opens on this week's article with its blue heading; Ctrl+N, then Ctrl+Q, stores the next
article; a second start hands over to the first and ends, leaving one window; the silent uninstall
removes the program, its shortcut and its entry before it returns, and keeps the reader's
settings.

Run as `python3 windows_install.py <lumera.exe> <LumeraSetup.exe> <objdump>`; the first is the
build's own program, which makes the settings a Wine prefix; the installed one is what runs.
"""

import os
import struct
import subprocess
import sys

from lumera_e2e import Settings, fail, pixels_when, screenshot, start_reader, xdotool

SETUP = sys.argv[2]
OBJDUMP = sys.argv[3]
FOLDER = "C:\\Program Files (x86)\\Lumera"  # a 32-bit program on a 64-bit system
SHORTCUT = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Lumera.lnk"
CLI = FOLDER + "\\lumera-cli.exe"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumera"
SYSTEM_DLLS = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
               "msvcrt.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll", "shell32.dll", "user32.dll"}
BLUE = (0x00, 0x00, 0xFF)
PINNED = 0x4


def pe_kind(path):
    """The machine, optional-header magic and subsystem of a PE file."""
    with open(path, "rb") as program:
        data = program.read(4096)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        fail("%s is not a PE file" % path)
    machine = struct.unpack_from("<H", data, pe + 4)[0]
    magic, = struct.unpack_from("<H", data, pe + 24)
    subsystem, = struct.unpack_from("<H", data, pe + 24 + 68)
    return machine, magic, subsystem


def imported_dlls(path):
    listing = subprocess.run([OBJDUMP, "-p", path], capture_output=True, text=True, check=True)
    return {line.split("DLL Name:")[1].strip().lower()
            for line in listing.stdout.splitlines() if "DLL Name:" in line}


def debug_sections(path):
    listing = subprocess.run([OBJDUMP, "-h", path], capture_output=True, text=True, check=True)
    return [line.split()[1] for line in listing.stdout.splitlines()
            if len(line.split()) > 1 and line.split()[1].startswith(".debug")]


def this_weeks_article(settings, cli):
    """The article of the coming Saturday, as the installed lumera-cli works it out."""
    output = subprocess.run(settings.command(cli) + ["week"], env=settings.environment(),
                            capture_output=True, text=True, timeout=60).stdout
    return int(output.split("\t")[2])


def count_colour(picture, colour):
    return sum(1 for i in range(0, len(picture.data), 3)
               if tuple(picture.data[i : i + 3]) == colour)


with Settings() as settings:
    if settings.wine("wine", SETUP, "/S", wait=True).returncode != 0:
        fail("the silent install failed")
    program = settings.path(FOLDER + "\\lumera.exe")
    if not os.path.exists(program):
        fail("the install left no lumera.exe in %s" % FOLDER)
    if pe_kind(program) != (0x14C, 0x10B, 2):
        fail("lumera.exe is not a 32-bit (PE32, i386) GUI program: %s" % (pe_kind(program),))
    foreign = imported_dlls(program) - SYSTEM_DLLS
    if foreign:
        fail("lumera.exe imports DLLs that are not the system's: %s" % sorted(foreign))
    for shipped in (program, settings.path(CLI)):
        if os.path.exists(shipped) and debug_sections(shipped):
            fail("%s ships with debugging sections %s"
                 % (os.path.basename(shipped), debug_sections(shipped)))
    if not os.path.exists(settings.path(SHORTCUT)):
        fail("no Start-menu shortcut")
    if settings.wine("wine", "reg", "query", UNINSTALL_KEY).returncode != 0:
        fail("no Add/Remove Programs entry")

    # The first start opens on this week's article, which it stores unpinned (and which the
    # installed lumera-cli, when the build has it, works out alike).
    reader = start_reader(settings, FOLDER + "\\lumera.exe")
    pixels_when(reader.window, lambda picture: count_colour(picture, BLUE) >= 20,
                "no blue heading in the window")
    screenshot("windows-first-start")
    reader.quit()
    stored = settings.values()
    week = stored.get("Lesson", 0)
    if not 1 <= week <= 60 or stored.get("Flags", 0) & PINNED:
        fail("the first start stored article %s, pinned %s, not this week's unpinned"
             % (week, stored.get("Flags", 0) & PINNED))
    if os.path.exists(settings.path(CLI)):
        worked_out = this_weeks_article(settings, CLI)
        if worked_out != week:
            fail("the reader opened on article %d, lumera-cli says %d" % (week, worked_out))

    # Ctrl+N and Ctrl+Q store the next article, pinned.
    reader = start_reader(settings, FOLDER + "\\lumera.exe")
    reader.keys("ctrl+n")
    reader.quit()
    stored = settings.values()
    following = 1 if week == 60 else week + 1
    if stored.get("Lesson") != following or not stored.get("Flags", 0) & PINNED:
        fail("stored article %s (pinned %s), not %d pinned"
             % (stored.get("Lesson"), stored.get("Flags", 0) & PINNED, following))

    # A second start hands over to the first, which turns to this week's article, and ends; one
    # window stays.
    reader = start_reader(settings, FOLDER + "\\lumera.exe")
    before = reader.drawn()
    second = subprocess.run(settings.command(FOLDER + "\\lumera.exe"),
                            env=settings.environment(), timeout=60)
    if second.returncode != 0:
        fail("the second start ended with %d" % second.returncode)
    reader.changed(before, "the hand-over left the article on screen")
    windows = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
    if windows != [reader.window] or reader.process.poll() is not None:
        fail("after the hand-over the windows titled Lumera are %s" % windows)
    reader.quit()
    if settings.values().get("Lesson") != week:
        fail("the hand-over did not turn the running reader to this week's article")

    # An NSIS uninstaller copies itself away, starts the copy and returns at once; with _?= it
    # runs in place and returns when it has finished, leaving only itself and its folder. _?= is
    # read only unquoted at the end of the command line, which a batch file passes as it stands.
    uninstaller = FOLDER + "\\uninstall.exe"
    with open(settings.path("C:\\uninstall.bat"), "w") as batch:
        batch.write('"%s" /S _?=%s\r\n' % (uninstaller, FOLDER))
    if settings.wine("wine", "cmd", "/c", "C:\\uninstall.bat").returncode != 0:
        fail("the silent uninstall failed")
    left = sorted(os.listdir(settings.path(FOLDER)))
    if left != ["uninstall.exe"] or os.path.exists(settings.path(SHORTCUT)):
        fail("the uninstall returned leaving %s in the folder, shortcut %s"
             % (left, os.path.exists(settings.path(SHORTCUT))))
    os.remove(settings.path(uninstaller))
    os.rmdir(settings.path(FOLDER))
    if settings.wine("wine", "reg", "query", UNINSTALL_KEY).returncode == 0:
        fail("the uninstall left the Add/Remove Programs entry")
    if settings.values().get("Lesson") != week:
        fail("the uninstall did not keep the reader's settings")
print("ok")
