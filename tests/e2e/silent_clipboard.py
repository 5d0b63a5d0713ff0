"""Append to ClipBoard while the program holding the clipboard never answers: the reader waits a
bounded time, puts the article alone on the clipboard (what Copy puts there) and says so in a box;
the next Append, with the reader holding the clipboard, joins as usual."""

import subprocess
import sys

from lumera_e2e import Settings, fail, press, start_reader, wait_for, window_named

# A client that takes the clipboard and then never reads its events, so it answers no request.
HOLDER = r"""
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
x.XSetSelectionOwner(display, x.XInternAtom(display, b"CLIPBOARD", 0), window, 0)
x.XSync(display, 0)
print("holding", flush=True)
time.sleep(600)
"""


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=10).stdout


with Settings() as settings:
    reader = start_reader(settings)
    reader.keys("ctrl+c")
    copied = wait_for(clipboard, "Copy put nothing on the clipboard")

    holder = subprocess.Popen([sys.executable, "-c", HOLDER], stdout=subprocess.PIPE, text=True)
    try:
        if holder.stdout.readline().strip() != "holding":
            fail("the silent holder did not take the clipboard")
        reader.keys("ctrl+e")
        box = wait_for(lambda: window_named("Append to ClipBoard"),
                       "no box said the holder was silent", timeout=30)
        press(box, "Return")
        wait_for(lambda: not window_named("Append to ClipBoard"), "the box stayed open")
    finally:
        holder.kill()
        holder.wait()
    wait_for(lambda: clipboard() == copied, "the clipboard does not hold the article alone")

    reader.keys("ctrl+e")
    wait_for(lambda: clipboard() == copied + copied,
             "the next Append did not join the clipboard's text and the article")
    reader.quit()
print("ok")
