"""Go > Year's Readings as a screen reader finds it, through AT-SPI (pyatspi): opened from the
keyboard (Alt+G, Y), a dialog whose rows are list items, every one of them the Saturday, Hebrew
date and article that `lumera-cli year` gives for the same Hebrew year and schedule; this week's
row marked and focused; Right and Left for the next and previous year; Enter on a row opening
its article.

Usage: years_readings.py LUMERA LUMERA_CLI. Runs on a D-Bus session of its own."""

import datetime
import os
import subprocess
import sys

if os.environ.get("LUMERA_E2E_PRIVATE_BUS") != "1":
    os.environ["LUMERA_E2E_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
os.environ["TZ"] = "America/New_York"  # the diaspora's schedule, as the time zone says

import pyatspi  # noqa: E402

from lumera_e2e import Settings, fail, screenshot, start_reader, wait_for, xdotool  # noqa: E402

CLI = sys.argv[2]
TITLE = "Year's Readings"


def cli(settings, *arguments):
    run = subprocess.run([CLI, *arguments], capture_output=True, text=True,
                         env=settings.environment(), check=True)
    return [line.split("\t") for line in run.stdout.splitlines()]


def the_reader():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Lumera":
            return application
    return None


def the_dialog(reader):
    try:
        for child in reader:
            if (child is not None and child.getRole() == pyatspi.ROLE_DIALOG
                    and child.name == TITLE and child.getState().contains(pyatspi.STATE_SHOWING)):
                return child
    except Exception:  # the window went away while it was read
        pass
    return None


def the_list(dialog):
    lists = [child for child in dialog
             if child is not None and child.getRole() == pyatspi.ROLE_LIST]
    if len(lists) != 1:
        fail("%d lists in %s, not one" % (len(lists), TITLE))
    return lists[0]


def rows(listing):
    return [item for item in listing if item is not None]


def civil(text):
    return datetime.datetime.strptime(text, "%d %b %Y").date().isoformat()


def check_rows(listing, expected, hebrew_year):
    """Each row against `lumera-cli year`: the Saturday, its Hebrew date, the article's title."""
    name = listing.name
    if ("Hebrew year %d " % hebrew_year) not in name or "Diaspora schedule, from" not in name:
        fail("the list is named %r" % name)
    items = rows(listing)
    if len(items) != len(expected):
        fail("%d rows for %d Saturdays" % (len(items), len(expected)))
    for item, (date, hebrew, _article, title) in zip(items, expected):
        if item.getRole() != pyatspi.ROLE_LIST_ITEM:
            fail("the row for %s is no list item" % date)
        columns = item.name.split(", ")
        if civil(columns[0]) != date or columns[1] != hebrew or columns[3] != title:
            fail("the row for %s %s %s reads %r" % (date, hebrew, title, item.name))
    return items


with Settings() as settings:
    week = cli(settings, "week")[0]
    saturday, hebrew_date = week[0], week[1]
    hebrew_year = int(hebrew_date.split()[-1])
    year = cli(settings, "year", str(hebrew_year))
    this_week = [line[0] for line in year].index(saturday)

    reader_window = start_reader(settings)
    reader = wait_for(the_reader, "the reader is not among AT-SPI's applications")
    reader_window.keys("alt+g", "y")
    dialog = wait_for(lambda: the_dialog(reader), "Alt+G, Y opened no dialog named %s" % TITLE)
    listing = the_list(dialog)
    screenshot("years-readings")
    items = check_rows(listing, year, hebrew_year)

    marked = [i for i, item in enumerate(items) if item.name.endswith(", this week")]
    if marked != [this_week]:
        fail("rows %s are marked this week's, not row %d (%s)" % (marked, this_week, saturday))
    # Once it is focused, the dialog has the keyboard.
    wait_for(lambda: (lambda state: state.contains(pyatspi.STATE_FOCUSED)
                      and state.contains(pyatspi.STATE_SELECTED))(items[this_week].getState()),
             "this week's row is not focused")

#The next year, and back.
#The dialog has the keyboard : keys go to it as they are, not to the main window.
    xdotool("key", "Right")
    wait_for(lambda: ("Hebrew year %d " % (hebrew_year + 1)) in the_list(dialog).name,
             "Right did not show the next year")
    check_rows(the_list(dialog), cli(settings, "year", str(hebrew_year + 1)), hebrew_year + 1)
    xdotool("key", "Left")
    wait_for(lambda: ("Hebrew year %d " % hebrew_year) in the_list(dialog).name,
             "Left did not show this year again")

#Down from this week 's row (or Up from the year' s last) and Enter opens that row's article.
    chosen = this_week + 1 if this_week + 1 < len(year) else this_week - 1
    xdotool("key", "Down" if chosen > this_week else "Up", "Return")
    wait_for(lambda: not the_dialog(reader), "Enter left %s open" % TITLE)
    document = pyatspi.findAllDescendants(
        reader, lambda node: node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME)
    wait_for(lambda: document and document[0].name == year[chosen][3],
             "the reader does not show %s" % year[chosen][3])
    reader_window.quit()
    stored = settings.values().get("Lesson")
    if stored != int(year[chosen][2]):
        fail("the row of %s stored article %s, not %s"
             % (year[chosen][0], stored, year[chosen][2]))
print("ok")
