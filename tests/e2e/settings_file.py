"""A settings file the reader cannot use is left as it is. One that cannot be read (a FIFO, a
folder, a file without permission) gives a box at start, the usual settings, no wait and no
write; a read-only one gives a box at exit and keeps its values; a symbolic link is written
through to the file it names and stays a link."""

import os
import stat
import subprocess

from lumera_e2e import PROGRAM, Reader, Settings, fail, press, wait_for, window_named

BOX = "Lumera Settings"
STORED = (
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
    '"Lesson"=dword:00000005\n"Flags"=dword:d1140044\n"FontName"="DejaVu Serif"\n'
    '"Bookmarks"=hex:03,00,07,00,00,00\n'
)


def answer_box():
    """Waits for the settings box and answers it with Enter."""
    press(wait_for(lambda: window_named(BOX), "no box about the settings"), "Return")
    wait_for(lambda: not window_named(BOX), "the settings box stayed")


def start(settings, box_first):
    process = subprocess.Popen([PROGRAM], env=settings.environment())
    if box_first:
        answer_box()
    wait_for(lambda: window_named("Lumera") or process.poll() is not None, "no main window", 20)
    if process.poll() is not None:
        fail("the reader ended at once with status %d" % process.returncode)
    return Reader(process, window_named("Lumera"))


def finish(reader, box_at_exit):
    reader.quit(answer_box if box_at_exit else None)
    if not box_at_exit and window_named(BOX):
        fail("a settings box at exit")


def unreadable_cases():
    yield "a FIFO", lambda path: os.mkfifo(path, 0o600)
    yield "a folder", lambda path: os.mkdir(path, 0o700)
    if os.geteuid() != 0:  # root reads any file

        def no_permission(path):
            with open(path, "w") as stored:
                stored.write(STORED)
            os.chmod(path, 0)

        yield "a file without permission", no_permission


for name, make in unreadable_cases():
    with Settings() as settings:
        os.makedirs(os.path.dirname(settings.file()))
        make(settings.file())
        before = os.lstat(settings.file())
        reader = start(settings, box_first=True)
        reader.keys("Right")
        finish(reader, box_at_exit=False)
        after = os.lstat(settings.file())
        if (after.st_ino, after.st_mode, after.st_size) != (
            before.st_ino,
            before.st_mode,
            before.st_size,
        ):
            fail("%s was replaced" % name)
        left = os.listdir(os.path.dirname(settings.file()))
        if left != ["user.reg"]:
            fail("%s: files beside it: %s" % (name, left))

with Settings() as settings:
    settings.write(STORED)
    os.chmod(settings.file(), stat.S_IRUSR)
    reader = start(settings, box_first=False)
    reader.keys("Right")
    finish(reader, box_at_exit=True)
    if settings.text() != STORED:
        fail("the read-only file was changed")

with Settings() as settings:
    target = os.path.join(settings.folder, "kept", "lumera.reg")
    os.makedirs(os.path.dirname(target))
    with open(target, "w") as stored:
        stored.write(STORED)
    os.makedirs(os.path.dirname(settings.file()))
    os.symlink(target, settings.file())
    reader = start(settings, box_first=False)
    reader.keys("Right")
    finish(reader, box_at_exit=False)
    if not os.path.islink(settings.file()):
        fail("the link was replaced by a file")
    lesson = settings.values().get("Lesson")
    if lesson != 6:
        fail("the article stored through the link is %s, not 6" % lesson)
print("ok")
