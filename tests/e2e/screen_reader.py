"""What a screen reader finds in the running reader, read through AT-SPI with pyatspi: the main
window a frame named "Lumera", the seven toolbar buttons named and with their tooltips, the
article a document named by its portion whose characters have their places on the screen, and
"Choose Section" a dialog whose lines are list items with places, states and an action, and the
search box labelled "Search".

The scenario runs on a D-Bus session of its own (dbus-run-session), on which the accessibility
bus starts when the reader asks for it, and leaves nothing behind when it ends."""

import os
import sys

if os.environ.get("LUMERA_E2E_PRIVATE_BUS") != "1":
    os.environ["LUMERA_E2E_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

import pyatspi  # noqa: E402

from lumera_e2e import Settings, fail, start_reader, wait_for, xdotool  # noqa: E402

SETTINGS = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]
"Flags"=dword:d1140044
"Lesson"=dword:00000002
"""

BUTTONS = [
    "Previous Article",
    "This Week",
    "Next Article",
    "Font",
    "Search",
    "Search Again",
    "Index",
]


def descendants(node, role):
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def the_reader():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == "Lumera":
            return application
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check_frame(reader):
    frames = [child for child in reader if child is not None and child.getRole() == pyatspi.ROLE_FRAME]
    if [frame.name for frame in frames] != ["Lumera"]:
        fail("the reader's windows are %s, not one frame named Lumera"
             % [(child.getRoleName(), child.name) for child in reader if child is not None])
    return frames[0]


def check_toolbar(frame):
    bars = descendants(frame, pyatspi.ROLE_TOOL_BAR)
    if len(bars) != 1:
        fail("%d toolbars, not one" % len(bars))
    buttons = [b for b in descendants(bars[0], pyatspi.ROLE_PUSH_BUTTON) if showing(b)]
    names = [button.name for button in buttons]
    if names != BUTTONS:
        fail("the toolbar's buttons are named %s" % names)
    for button in buttons:
        if button.description != button.name:
            fail("the tooltip of %s is %r" % (button.name, button.description))
        if extents(button)[2] <= 0:
            fail("%s has no extents" % button.name)


def check_document(frame, portion):
    documents = descendants(frame, pyatspi.ROLE_DOCUMENT_FRAME)
    if len(documents) != 1:
        fail("%d documents, not one" % len(documents))
    document = documents[0]
    if document.name != portion:
        fail("the document is named %r, not %r" % (document.name, portion))
    text = document.queryText()
    whole = text.getText(0, text.characterCount)
    if not whole.startswith("Beraishis - Genesis\n%s\n" % portion):
        fail("the document's text begins %r" % whole[:60])
    headings = [(h.name, extents(h)[3] > 0) for h in document if h.getRole() == pyatspi.ROLE_HEADING]
    if headings != [("Beraishis - Genesis", True), (portion, True)]:
        fail("the document's headings are %s" % headings)
    # A character of the portion's name and one of the first paragraph: on screen, inside the
    # document, and found again from a point inside it.
    left, top, width, height = extents(document)
    for offset in (len("Beraishis - Genesis\n") + 1, whole.index("\n", 25) + 5):
        x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        if w <= 0 or h <= 0 or not (left <= x < left + width and top <= y < top + height):
            fail("character %d (%r) has extents %s" % (offset, whole[offset], (x, y, w, h)))
        found = text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        if found != offset:
            fail("the point inside character %d gives offset %d" % (offset, found))
    return document


def dialog_named(reader, title):
    """The reader's dialog with that name on the screen, or None (a closed one may stay listed a
    moment, hidden; one that goes away meanwhile is none)."""
    try:
        for child in reader:
            if (child is not None and child.getRole() == pyatspi.ROLE_DIALOG
                    and child.name == title and showing(child)):
                return child
    except Exception:  # the window went away while it was read
        pass
    return None


def check_search_box(reader, reader_window):
    reader_window.keys("alt+F3")
    dialog = wait_for(lambda: dialog_named(reader, "Lumera"), "no Search dialog named Lumera")
    boxes = [box.name for box in descendants(dialog, pyatspi.ROLE_TEXT)]
    if boxes != ["Search"]:
        fail("the search dialog's text boxes are named %s" % boxes)
    windows = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
    box = next((window for window in windows if window != reader_window.window), None)
    if box:
        xdotool("windowfocus", "--sync", box)
    xdotool("key", "Escape")
    wait_for(lambda: not dialog_named(reader, "Lumera"), "Escape left the Search dialog open")


def check_index_dialog(reader, reader_window):
    reader_window.keys("ctrl+d")
    dialog = wait_for(lambda: dialog_named(reader, "Choose Section"), "no dialog named Choose Section")
    lists = descendants(dialog, pyatspi.ROLE_LIST)
    if len(lists) != 1:
        fail("%d lists in Choose Section, not one" % len(lists))
    items = [item for item in lists[0] if item is not None]
    if any(item.getRole() != pyatspi.ROLE_LIST_ITEM for item in items):
        fail("a line of the index is not a list item")
    names = [item.name for item in items]
    if names[:3] != ["Beraishis - Genesis", "Noach", "Lech-Lecha"]:
        fail("the index's first lines are %s" % names[:3])
    genesis, noach, lech_lecha = items[:3]
    states = genesis.getState()
    if not (states.contains(pyatspi.STATE_EXPANDABLE) and states.contains(pyatspi.STATE_COLLAPSED)):
        fail("the book's header is not an expandable, collapsed item")
    states = noach.getState()
    if not (states.contains(pyatspi.STATE_SELECTED) and states.contains(pyatspi.STATE_FOCUSED)):
        fail("the current article's line is not selected and focused")
    if genesis.getState().contains(pyatspi.STATE_SELECTED):
        fail("the book's header is selected too")
    for item in (genesis, noach):
        if extents(item)[2] <= 0 or extents(item)[3] <= 0:
            fail("%s has no extents" % item.name)
    if extents(noach)[1] < extents(genesis)[1] + extents(genesis)[3]:
        fail("Noach's line is not below the book's header")
    action = lech_lecha.queryAction()
    if [action.getName(i) for i in range(action.nActions)] != ["activate"]:
        fail("an entry's actions are %s" % [action.getName(i) for i in range(action.nActions)])
    action.doAction(0)
    wait_for(lambda: not dialog_named(reader, "Choose Section"),
             "activating an entry left Choose Section open")


with Settings() as settings:
    settings.write(SETTINGS)
    reader_window = start_reader(settings)
    reader = wait_for(the_reader, "the reader is not among AT-SPI's applications")
    frame = check_frame(reader)
    check_toolbar(frame)
    document = check_document(frame, "Noach")
    check_search_box(reader, reader_window)
    check_index_dialog(reader, reader_window)
    wait_for(lambda: document.name == "Lech-Lecha", "the document did not become Lech-Lecha")
    reader_window.quit()
    if settings.values().get("Lesson") != 3:
        fail("activating Lech-Lecha stored article %s" % settings.values().get("Lesson"))
print("ok")
