"""What a screen reader finds in the running reader, read through AT-SPI with pyatspi: the main
window a frame named "Lumera", the seven toolbar buttons named and with their tooltips, the
article a document named by its portion whose characters have their places on the screen, and
"Choose Section" a dialog whose lines are list items with places, states and an action, and the
search box labelled "Search".

The text is read as a screen reader reads it: a line is a row on screen; the caret stands at the
reading position (never on a rule, and at the portion's name after a move to another article);
a selection made with the mouse or the keyboard is the text's selection; requests for the caret,
a selection and a stretch brought into view move the view; runs carry their font and colour;
headings say their level and take the caret to themselves; rules are read; the location banner is
read and hides what lies under it; and places are in the screen's pixels at QT_SCALE_FACTOR 2.

The scenario runs on a D-Bus session of its own (dbus-run-session), on which the accessibility
bus starts when the reader asks for it, and leaves nothing behind when it ends."""

import os
import sys

if os.environ.get("LUMERA_E2E_PRIVATE_BUS") != "1":
    os.environ["LUMERA_E2E_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

import time  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from lumera_e2e import (  # noqa: E402
    Settings, fail, press, start_reader, wait_for, wait_until_right, window_named, xdotool)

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


def frames_of(reader):
    return [child for child in reader
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME]


def check_frame(reader):
    wait_until_right(lambda: None if [frame.name for frame in frames_of(reader)] == ["Lumera"]
                     else "the reader's windows are %s, not one frame named Lumera"
                     % [(child.getRoleName(), child.name) for child in reader if child is not None])
    return frames_of(reader)[0]


def focus_inside(node, depth=8):
    """Whether the node or one of its descendants has the focus."""
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return True
    return depth > 0 and any(child is not None and focus_inside(child, depth - 1)
                             for child in node)


def other_lumera_window(reader_window):
    """The X window titled Lumera beside the reader's: the Search dialog."""
    windows = xdotool("search", "--onlyvisible", "--name", "^Lumera$").split()
    return next((window for window in windows if window != reader_window.window), None)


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
    if len(lists) != 1 or lists[0].name != "Index":
        fail("Choose Section's lists are %s, not one named Index" % [l.name for l in lists])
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



# Shmos: long paragraphs and rules between the parts of the reading.
SHMOS = SETTINGS.replace('"Lesson"=dword:00000002', '"Lesson"=dword:0000000d')
SEARCHING = SHMOS + '"SearchString"=hex:%s,00\n' % ",".join("%02x" % ord(c) for c in "Moshe")


def the_document(frame):
    return descendants(frame, pyatspi.ROLE_DOCUMENT_FRAME)[0]


def line_at(text, offset):
    return text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)


def on_screen(text, offset):
    return text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)[2] > 0


def view_of(document):
    """The caret, where its character is, and the character at the document's middle: a Down
    that scrolls changes one of them, the caret staying put while the top row is a rule."""
    text = document.queryText()
    left, top, width, height = extents(document)
    caret = text.caretOffset
    return (caret, text.getCharacterExtents(caret, pyatspi.DESKTOP_COORDS)[:2],
            text.getOffsetAtPoint(left + width // 2, top + height // 2, pyatspi.DESKTOP_COORDS))


def check_rows_and_caret(reader_window, document, portion):
    """Lines are rows; the caret follows the reading position row by row, never back to the top
    and never onto a rule."""
    text = document.queryText()
    whole = text.getText(0, -1)
    row, start, end = line_at(text, whole.index("Yaakov"))
    paragraph_start = whole.rindex("\n", 0, start) + 1
    paragraph = whole[paragraph_start:whole.index("\n", start) + 1]
    if not (paragraph_start <= start and len(row) < len(paragraph) and row in paragraph):
        fail("the line at Yaakov is %r, not a row of its paragraph" % row)
    following = text.getTextAfterOffset(start, pyatspi.TEXT_BOUNDARY_LINE_START)
    if following[1] != end:
        fail("the line after the row at %d starts at %d, not %d" % (start, following[1], end))
    if line_at(text, text.caretOffset)[0] != portion + "\n":
        fail("the caret of a new article is on %r, not the portion's name" % line_at(
            text, text.caretOffset)[0])
    if "\n-----" not in whole:
        fail("the rules are not in the text")
    carets = []
    for _ in range(36):
        before = view_of(document)
        reader_window.keys("Down")
        wait_for(lambda: view_of(document) != before, "Down did not scroll the document")
        caret = text.caretOffset
        if caret == 0:
            fail("the caret went to the top")
        carets.append(caret)
        if line_at(text, caret)[1] != caret or whole[caret] == "-":
            fail("after Down the caret is at %d (%r), not at a text row's start"
                 % (caret, line_at(text, caret)[0]))
    if carets != sorted(carets) or len(set(carets)) < 20:
        fail("Down moved the caret to %s" % carets)
    reader_window.keys("shift+space")
    wait_for(lambda: text.caretOffset not in (0, carets[-1]),
             "Shift+Space left the caret at %d or took it to the top" % carets[-1])


def check_requests_and_attributes(document):
    """The caret, a selection and bringing text into view move the view; runs have fonts."""
    text = document.queryText()
    whole = text.getText(0, -1)
    far = whole.index("\n", len(whole) * 3 // 4) + 1
    if on_screen(text, far):
        fail("the test's far offset %d is already on screen" % far)
    if not text.setCaretOffset(far):
        fail("setting the caret was refused")
    wait_for(lambda: on_screen(text, far), "setting the caret did not bring it on screen")
    if text.caretOffset != far:
        fail("the caret is at %d, not %d where it was put" % (text.caretOffset, far))
    # (Qt's bridge does not pass ScrollSubstringTo on; the unit tests ask for it directly.)
    nearer = whole.index("\n", len(whole) // 2) + 1
    if not text.addSelection(nearer, nearer + 5):
        fail("adding a selection was refused")
    wait_for(lambda: text.getNSelections() == 1, "the added selection is not there")
    if text.getSelection(0)[:2] != (nearer, nearer + 5) or not on_screen(text, nearer):
        fail("the selection is %s, not %s on screen" % (text.getSelection(0), (nearer, nearer + 5)))
    text.removeSelection(0)
    wait_for(lambda: text.getNSelections() == 0, "the selection could not be removed")

    def attributes(offset):
        found = text.getAttributeRun(offset, False)[0]
        return dict(item.split(":", 1) for item in found)

    heading, body = attributes(0), attributes(whole.index("Yaakov"))
    if (heading.get("weight"), heading.get("fg-color")) != ("700", "0,0,255"):
        fail("the book heading's attributes are %s" % heading)
    if body.get("weight") != "400" or not body.get("family-name") or not body.get("size"):
        fail("a paragraph's attributes are %s" % body)
    if int(heading["size"]) <= int(body["size"]):
        fail("the heading is not larger than the text: %s, %s" % (heading, body))


def check_headings(document, portion):
    """Headings say their level, and their action takes the caret and the view to them."""
    text = document.queryText()
    headings = [h for h in document if h.getRole() == pyatspi.ROLE_HEADING]
    if [(h.name, h.description) for h in headings] != [
            ("Shmos - Exodus", "level 1"), (portion, "level 2")]:
        fail("the headings are %s" % [(h.name, h.description) for h in headings])
    action = headings[1].queryAction()
    action.doAction(0)
    whole = text.getText(0, -1)
    start = whole.index("\n") + 1
    wait_for(lambda: text.caretOffset == start and on_screen(text, start + 1),
             "the portion's heading did not take the caret to %d" % start)


def check_mouse_and_keyboard_selection(reader_window, document):
    text = document.queryText()
    whole = text.getText(0, -1)
    offset = whole.index("Yaakov")
    x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + 1), str(y + h // 2))
    xdotool("mousedown", "1")
    xdotool("mousemove", "--sync", str(x + 120), str(y + h // 2))
    xdotool("mouseup", "1")
    selection = wait_for(lambda: text.getNSelections() == 1 and text.getSelection(0),
                         "a mouse selection is not the text's selection")
    if not whole[selection[0]:selection[1]].startswith("Yaakov"):
        fail("the mouse selected %r" % whole[selection[0]:selection[1]])
    reader_window.keys("shift+Down")
    grown = wait_for(lambda: text.getNSelections() == 1 and text.getSelection(0)[1] > selection[1]
                     and text.getSelection(0), "Shift+Down did not extend the selection")
    if grown[0] != selection[0]:
        fail("Shift+Down moved the selection's start to %d" % grown[0])
    reader_window.keys("Down")
    wait_for(lambda: text.getNSelections() == 0, "Down left the selection")



def named_descendants(node, name, depth=6):
    found = []
    for child in node:
        if child is None:
            continue
        if child.name == name:
            found.append(child)
        if depth > 0:
            found.extend(named_descendants(child, name, depth - 1))
    return found


def check_menu_and_toolbar(frame):
    """The toolbar has no unnamed button. (Night Colors and Bookmark are checkable items, which
    Qt 6.4's bridge does not tell AT-SPI; the unit tests look at them.)"""
    bar = descendants(frame, pyatspi.ROLE_TOOL_BAR)[0]
    unnamed = [b for b in descendants(bar, pyatspi.ROLE_PUSH_BUTTON) if not b.name]
    if unnamed:
        fail("the toolbar holds %d unnamed buttons" % len(unnamed))


def check_search_dialog(reader, reader_window):
    """The Search dialog says what it is, its old text is selected so typing replaces it, and
    Match Case has its letter."""
    reader_window.keys("alt+F3")
    dialog = wait_for(lambda: dialog_named(reader, "Lumera"), "no Search dialog")
    if dialog.description != "Search the articles":
        fail("the Search dialog is described as %r" % dialog.description)
    box = descendants(dialog, pyatspi.ROLE_TEXT)[0]
    text = box.queryText()
    wait_for(lambda: text.getNSelections() == 1, "the search text is not selected")
    if text.getSelection(0)[:2] != (0, text.characterCount) or text.characterCount != 5:
        fail("the selection of the search text is %s" % (text.getSelection(0),))
    match_case = named_descendants(dialog, "Match Case")[0]
    press(other_lumera_window(reader_window), "alt+c")
    wait_for(lambda: match_case.getState().contains(pyatspi.STATE_CHECKED),
             "Alt+C did not check Match Case")
    xdotool("key", "Escape")
    wait_for(lambda: not dialog_named(reader, "Lumera"), "Escape left the Search dialog open")


def check_font_dialog(reader, reader_window):
    reader_window.keys("ctrl+f")
    dialog = wait_for(lambda: dialog_named(reader, "Choose Font"), "no Choose Font dialog")
    lists = [l.name for l in descendants(dialog, pyatspi.ROLE_LIST)]
    if lists != ["Font", "Size"]:
        fail("Choose Font's lists are named %s" % lists)
    if [t.name for t in descendants(dialog, pyatspi.ROLE_TEXT)] != ["Preview"]:
        fail("Choose Font's preview is not named Preview")
    faces, sizes = descendants(dialog, pyatspi.ROLE_LIST)
    chosen = [[item.name for item in descendants(box, pyatspi.ROLE_LIST_ITEM)
               if item.getState().contains(pyatspi.STATE_SELECTED)] for box in (faces, sizes)]
    if len(chosen[0]) != 1 or chosen[1] != ["12"]:
        fail("with no font stored Choose Font selects %s, not the shown face and 12" % chosen)
    press(window_named("Choose Font"), "alt+s")
    wait_for(lambda: sizes.getState().contains(pyatspi.STATE_FOCUSED), "Alt+S did not reach Size")
    xdotool("key", "Escape")
    wait_for(lambda: not dialog_named(reader, "Choose Font"), "Escape left Choose Font open")



def focus_moves_while(action, until):
    """The objects that get the focus while action() runs and until `until` has it, in order."""
    moves = []

    def heard(event):
        if event.detail1 == 1:
            try:
                moves.append((event.source.getRoleName(), event.source.name))
            except Exception:  # gone already
                moves.append(("gone", ""))

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    try:
        action()
        deadline = time.time() + 10
        while until not in moves and time.time() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")
    return moves


def check_closing_dialogs_move_focus_once(reader, reader_window, portion):
    """A dialog that closes hands the focus straight back to the document, not through its own
    controls on the way."""
    back = ("document frame", portion)
    for opening, title, closing in (("ctrl+f", "Choose Font", "Escape"),
                                    ("alt+F3", "Lumera", "Return")):
        reader_window.keys(opening)
        dialog = wait_for(lambda: dialog_named(reader, title), "no %s dialog" % title)
        xdotool("windowfocus", "--sync", window_named("Choose Font") if title == "Choose Font"
                else other_lumera_window(reader_window))
        wait_for(lambda: focus_inside(dialog), "the focus did not go into %s" % title)
        moves = focus_moves_while(lambda: xdotool("key", closing), back)
        if moves != [back]:
            fail("%s in %s moved the focus through %s" % (closing, title, moves))


def check_banner(reader, reader_window):
    """After a search the banner is read, and the characters under it are not seen."""
    reader_window.keys("F3")
    frame = check_frame(reader)
    document = the_document(frame)
    text = document.queryText()
    banner = wait_for(lambda: [c for c in document if c.getRole() == pyatspi.ROLE_STATUS_BAR],
                      "no banner after a search")[0]
    if banner.name != "Shmos - Exodus Shmos":
        fail("the banner reads %r" % banner.name)
    left, top, width, height = extents(banner)
    hidden = text.getOffsetAtPoint(left + width // 2, top + height // 2, pyatspi.DESKTOP_COORDS)
    if hidden != -1:
        fail("the character %d under the banner is still found at a point" % hidden)
    if text.getNSelections() != 1 or text.getText(*text.getSelection(0)[:2]) != "Moshe":
        fail("the search match is not the selection")
    reader_window.keys("Down")
    wait_for(lambda: not [c for c in document if c.getRole() == pyatspi.ROLE_STATUS_BAR],
             "the banner is still read after it went")


def check_device_pixels(reader_window, document):
    """At QT_SCALE_FACTOR 2 the document and its characters are placed in the screen's pixels:
    the document as wide as most of the window (in Qt's own pixels it would be half as wide)."""
    left, top, width, height = reader_window.geometry()
    x, y, w, h = extents(document)
    if not (left <= x and x + w <= left + width and w > width * 3 // 4):
        fail("at scale 2 the document is at %s in the window at %s"
             % ((x, y, w, h), (left, top, width, height)))
    text = document.queryText()
    offset = text.getText(0, -1).index("Yaakov")
    before = view_of(document)
    reader_window.keys("Down")
    wait_for(lambda: view_of(document) != before, "at scale 2 Down did not scroll the document")
    x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    if not (left < x < left + width and top < y < top + height and w > 0):
        fail("at scale 2 a character is at %s, outside the window at %s"
             % ((x, y, w, h), (left, top, width, height)))
    if text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS) != offset:
        fail("at scale 2 the point inside character %d gives another" % offset)


with Settings() as settings:
    settings.write(SETTINGS)
    reader_window = start_reader(settings)
    reader = wait_for(the_reader, "the reader is not among AT-SPI's applications")
    frame = check_frame(reader)
    check_toolbar(frame)
    check_menu_and_toolbar(frame)
    document = check_document(frame, "Noach")
    check_font_dialog(reader, reader_window)
    check_closing_dialogs_move_focus_once(reader, reader_window, "Noach")
    check_search_box(reader, reader_window)
    check_index_dialog(reader, reader_window)
    wait_for(lambda: document.name == "Lech-Lecha", "the document did not become Lech-Lecha")
    reader_window.quit()
    if settings.values().get("Lesson") != 3:
        fail("activating Lech-Lecha stored article %s" % settings.values().get("Lesson"))

with Settings() as settings:
    settings.write(SEARCHING)
    reader_window = start_reader(settings)
    reader = wait_for(the_reader, "the reader is not among AT-SPI's applications")
    document = the_document(check_frame(reader))
    check_rows_and_caret(reader_window, document, "Shmos")
    check_requests_and_attributes(document)
    check_headings(document, "Shmos")
    check_mouse_and_keyboard_selection(reader_window, document)
    check_search_dialog(reader, reader_window)
    check_banner(reader, reader_window)
    reader_window.keys("Right")
    wait_for(lambda: document.name == "Va'eira", "Right did not go to Va'eira")
    text = document.queryText()
    wait_for(lambda: line_at(text, text.caretOffset)[0] == "Va'eira\n",
             "after Right the caret is on %r" % line_at(text, text.caretOffset)[0])
    reader_window.quit()

os.environ["QT_SCALE_FACTOR"] = "2"
with Settings() as settings:
    settings.write(SHMOS)
    reader_window = start_reader(settings)
    reader = wait_for(the_reader, "the reader is not among AT-SPI's applications")
    check_device_pixels(reader_window, the_document(check_frame(reader)))
    reader_window.quit()
print("ok")
