"""A start that hands over ends the launcher's startup feedback: the running reader sends the
"remove" message for the start's DESKTOP_STARTUP_ID on the root window, whether it was in front
already or is brought forward, and a reader brought forward marks its window with the id and
the launch's time, for a window manager that prevents focus stealing."""

import glob
import os
import socket
import subprocess

from Xlib import X, Xatom, display

from lumera_e2e import Settings, fail, start_reader, wait_for


def startup_messages(connection, begin, more, wanted, patience=10000):
    """The startup-notification messages sent on the root window, joined from their pieces,
    until `wanted` of them have come or `patience` milliseconds have passed."""
    messages, current = [], b""
    deadline = patience
    while len(messages) < wanted and deadline > 0:
        if not connection.pending_events():
            connection.flush()
            subprocess.run(["sleep", "0.05"])
            deadline -= 50
            continue
        event = connection.next_event()
        if event.type != X.ClientMessage or event.client_type not in (begin, more):
            continue
        if event.client_type == begin:
            current = b""
        current += bytes(event.data[1])
        if b"\0" in current:
            messages.append(current.split(b"\0")[0].decode())
            current = b""
    return messages


def hand_over(settings, startup_id):
    environment = dict(settings.environment(), DESKTOP_STARTUP_ID=startup_id)
    status = subprocess.run(settings.command(), env=environment, timeout=20).returncode
    if status != 0:
        fail("the start that handed over ended with %d" % status)


def reader_in_front(settings):
    """Whether the running reader says one of its windows is in front, asked as a later start
    asks it, over its socket."""
    path = next(p for p in glob.glob(os.path.join(settings.runtime, "lumera-instance*"))
                if not p.endswith(".lock"))
    with socket.socket(socket.AF_UNIX) as asking:
        asking.connect(path)
        asking.sendall(b"foreground\n")
        return not asking.makefile().readline().startswith("none")


def server_time(connection, window):
    """The X server's time now, from the event of a property changed for the purpose."""
    window.change_attributes(event_mask=X.PropertyChangeMask)
    window.change_property(connection.intern_atom("LUMERA_E2E_NOW"), Xatom.STRING, 8, b"now")
    connection.sync()
    while True:
        event = connection.next_event()
        if event.type == X.PropertyNotify and event.window.id == window.id:
            return event.time


def window_property(connection, window, name, kind):
    value = connection.create_resource_object("window", window).get_full_property(
        connection.intern_atom(name), kind)
    return value.value if value else None


with Settings() as settings:
    reader = start_reader(settings)
    window = int(reader.window)
    connection = display.Display()
    root = connection.screen().root
    root.change_attributes(event_mask=X.PropertyChangeMask)
    begin = connection.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = connection.intern_atom("_NET_STARTUP_INFO")

    # The reader in front: it turns to this week's article; the feedback still ends.
    reader.focus()
    hand_over(settings, "lumera-e2e-front_TIME1000")
    front = startup_messages(connection, begin, more, 1)
    if front != ["remove: ID=lumera-e2e-front_TIME1000"]:
        fail("with the reader in front the startup messages were %r" % front)

    # Another program's window in front: the reader is brought forward with the launch's id.
    other = root.create_window(0, 0, 200, 200, 0, X.CopyFromParent)
    other.map()
    connection.sync()
    wait_for(lambda: other.get_attributes().map_state == X.IsViewable, "no other window")
    other.set_input_focus(X.RevertToParent, X.CurrentTime)
    connection.sync()
    wait_for(lambda: not reader_in_front(settings), "the reader still takes itself for in front")
    # The launch comes after the other window took the focus, as a click on a launcher would.
    launched = server_time(connection, other)
    long_id = "lumera e2e \"behind\" with a longer id_TIME%d" % launched
    hand_over(settings, long_id)
    behind = startup_messages(connection, begin, more, 1)
    if behind != ['remove: ID=lumera\\ e2e\\ \\"behind\\"\\ with\\ a\\ longer\\ id_TIME%d'
                  % launched]:
        fail("with another window in front the startup messages were %r" % behind)
    marked = window_property(connection, window, "_NET_STARTUP_ID",
                             connection.intern_atom("UTF8_STRING"))
    if marked != long_id.encode():
        fail("the reader's window is marked %r, not with the launch's id" % marked)
    if list(window_property(connection, window, "_NET_WM_USER_TIME", Xatom.CARDINAL) or []) \
            != [launched]:
        fail("the reader's window does not carry the launch's time")
    wait_for(lambda: connection.get_input_focus().focus.id != other.id,
             "the reader did not come forward")

    # A start without an id sends no message.
    # The running reader ends the feedback before it answers the end of the hand-over, so a
    # message would be there by the time the start has ended.
    hand_over(settings, "")
    if startup_messages(connection, begin, more, 1, patience=1000):
        fail("a start without a startup id sent a startup message")
    reader.quit()
print("ok")
