"""lumera-cli ics as a calendar program reads it: the file parsed by a real iCalendar library
(python3-icalendar) holds one all-day event for each Saturday `lumera-cli year` lists, on its
date and named by its reading; and bad requests get a message, a non-zero exit and no file.

Usage: calendar_file_test.py LUMERA_CLI
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

CLI = sys.argv[1]
# No stored settings, and a zone outside Israel, whatever this machine's own are.
ENV = dict(os.environ, TZ="UTC", XDG_CONFIG_HOME="/nonexistent")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def cli(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, env=ENV)


def year_lines(year, schedule):
    run = cli("year", str(year), schedule)
    assert run.returncode == 0, run.stderr
    return [line.split("\t") for line in run.stdout.decode().splitlines()]


def check_calendar(year, schedule):
    text = cli("ics", str(year), schedule).stdout
    lines = text.split(b"\r\n")
    check(lines[-1] == b"" and b"\n" not in text.replace(b"\r\n", b""),
          f"{year} {schedule}: every line ends in CR LF")
    check(all(len(line) <= 75 for line in lines), f"{year} {schedule}: lines fold at 75 octets")
    calendar = icalendar.Calendar.from_ical(text)
    events = calendar.walk("VEVENT")
    saturdays = year_lines(year, schedule)
    check(len(events) == len(saturdays), f"{year} {schedule}: {len(events)} events")
    uids = set()
    for event, (date, hebrew, article, title) in zip(events, saturdays):
        start = event.decoded("DTSTART")
        check(type(start) is datetime.date and start.isoformat() == date,
              f"{year} {schedule}: {date} is an all-day event on its date")
        check(event.decoded("DTEND") - start == datetime.timedelta(days=1),
              f"{year} {schedule}: {date} lasts the day")
        description = str(event["DESCRIPTION"])
        check(description.startswith(hebrew + ".") and f"The reader shows {title}." in description,
              f"{year} {schedule}: {date} says its Hebrew date and article: {description!r}")
        summary = str(event["SUMMARY"])
        # The summary is the reading; the article's title is written for that reading, or for
        # the next one on a festival Saturday.
        check(summary != "", f"{year} {schedule}: {date} has a summary")
        uids.add(str(event["UID"]))
        check(str(event["UID"]).startswith(date.replace("-", "")),
              f"{year} {schedule}: the UID is the date's")
    check(len(uids) == len(events), f"{year} {schedule}: every UID is its own")
    return calendar


diaspora = check_calendar(5766, "--diaspora")
israel = check_calendar(5766, "--israel")
check_calendar(5768, "--diaspora")  # a leap year


def summaries(calendar):
    return {e.decoded("DTSTART").isoformat(): str(e["SUMMARY"]) for e in calendar.walk("VEVENT")}


for date, here, there in [("2006-06-10", "Nasso", "Behaalosecha"),
                          ("2006-06-03", "Shavuos", "Nasso"),
                          ("2006-07-08", "Chukas - Balak", "Balak"),
                          ("2005-10-22", "Chol Hamoed Sukkos", "Chol Hamoed Sukkos")]:
    check(summaries(diaspora)[date] == here, f"diaspora {date}: {summaries(diaspora)[date]}")
    check(summaries(israel)[date] == there, f"israel {date}: {summaries(israel)[date]}")
differing = [e for e in diaspora.walk("VEVENT") if "Israel: " in str(e["DESCRIPTION"])]
check(len(differing) > 0, "where the schedules differ, the diaspora's file says what Israel reads")

# The same bytes every time and by every way: standard output, -o, and the reader's own choice
# of schedule (no flag, outside Israel) against the flag.
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "readings.ics")
    check(cli("ics", "5766", "-o", path).returncode == 0, "-o writes the file")
    with open(path, "rb") as f:
        written = f.read()
    check(written == cli("ics", "5766", "--diaspora").stdout, "-o writes what is printed")
    check(cli("ics", "--israel", "5766").stdout == cli("ics", "5766", "--israel").stdout,
          "the flag may come first")

    # Refused, with a message and no file; a file already there stays as it was.
    old = os.path.join(folder, "old.ics")
    with open(old, "wb") as f:
        f.write(b"kept")
    for arguments in (["5560"], ["6760"], ["57a7"], ["5766", "--both"], ["5766", "5767"],
                      ["--israel", "--diaspora", "5766"], ["5766", "-o"], []):
        run = cli("ics", *arguments, "-o", old) if arguments[-1:] != ["-o"] else cli("ics", *arguments)
        check(run.returncode != 0 and run.stderr != b"" and run.stdout == b"",
              f"ics {' '.join(arguments)} is refused with a message")
        with open(old, "rb") as f:
            check(f.read() == b"kept", f"ics {' '.join(arguments)} leaves the file there alone")
    for target in (os.path.join(folder, "missing", "readings.ics"), folder):
        run = cli("ics", "5766", "-o", target)
        check(run.returncode != 0 and b"cannot write" in run.stderr, f"{target} cannot be written")
    check(sorted(os.listdir(folder)) == ["old.ics", "readings.ics"], "no partial file is left")

if failures:
    sys.exit(1)
print("ok")
