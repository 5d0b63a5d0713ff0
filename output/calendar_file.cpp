/*
 * Turns a year's list of Saturdays into calendar text and writes it out. WriteReadingsCalendar
 * lists the year, ReadingsCalendarText builds the whole file in memory, and only then is the path
 * touched. Each event's summary and description are composed as plain text, then escaped, and
 * AppendLine folds the result last, so the added backslashes count towards a line's length. Dates
 * and the stamp come from the year's data alone, which keeps repeated exports identical.
 */
#include "output/calendar_file.h"
#include "archive/article_titles.h"
#include "calendar/reading_names.h"
#include "platform/system/whole_file.h"

#include <cstdio>

namespace {

constexpr std::size_t FoldWidth = 75; // octets a line holds before it is folded

std::string DateValue(DayNumber day) {
    const CivilDate date = CivilFromDayNumber(day);
    // Eight digits and the final 0 for a four-digit year, such as 20070106.
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// TEXT values escape the characters the format gives a meaning.
std::string EscapedText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        // The backslash is escaped too, or a reader of the file would take one in the text for the
        // start of an escape.
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Single-byte index text to UTF-8.
std::string Utf8FromLatin1(const std::string& text) {
    std::string utf8;
    for (unsigned char c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Every value from 0x80 to 0xFF takes two bytes: 0xE9 becomes 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// A content line folded into pieces of at most 75 octets, each further one led by a space, never
// inside a UTF-8 sequence.
void AppendLine(std::string* file, const std::string& line) {
    std::size_t start = 0;
    std::size_t room = FoldWidth;
    // The space that leads a continuation counts as one of its octets, so later pieces hold 74: a
    // line of 160 ASCII characters is cut into 75, 74 and 11.
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to that
        // character's first byte. A two-byte character at offsets 74 and 75 goes whole to the next
        // piece.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        *file += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        room = FoldWidth - 1;
    }
    *file += line.substr(start) + "\r\n";
}

const char* ScheduleWord(bool israel) {
    return israel ? "Israel" : "Diaspora";
}

std::string Summary(const YearReadings& year, const SaturdayReading& saturday) {
    // A Saturday without a weekly portion is named by its festival, which is looked up for the
    // year's own schedule.
    if (saturday.Entry == NoPortion) {
        return FestivalName(saturday.Date, year.Israel);
    }
    return ReadingName(saturday.Entry);
}

std::string Description(const YearReadings& year, const SaturdayReading& saturday,
                        const std::vector<std::string>& titles) {
    std::string text = HebrewDateText(saturday.Date) + ".";
    if (saturday.Entry != NoPortion) {
        text += " " + ReadingVerses(saturday.Entry) + ".";
    }
    // An article number beyond the list leaves this sentence out, so an empty title list still
    // gives a usable description.
    if (saturday.Article < titles.size()) {
        // Only the titles are converted here; the other parts are joined as they come.
        text += " The reader shows " + Utf8FromLatin1(titles[saturday.Article]) + ".";
    }
    // Where the two schedules differ, the other one's reading goes on a second line.
    // `!year.Israel` picks both its label and its festival name. EscapedText later turns the line
    // break into the two characters \n.
    if (saturday.OtherEntry != saturday.Entry) {
        const std::string other = saturday.OtherEntry == NoPortion
                                      ? FestivalName(saturday.Date, !year.Israel)
                                      : ReadingName(saturday.OtherEntry);
        text += std::string("\n") + ScheduleWord(!year.Israel) + ": " + other + ".";
    }
    return text;
}

} // namespace

std::string ReadingsCalendarText(const YearReadings& year,
                                 const std::vector<std::string>& articleTitles) {
    const std::string schedule = ScheduleWord(year.Israel);
    const std::string yearText = std::to_string(year.HebrewYear);
    // A stamp taken from the data, not the clock, keeps the file the same at every export.
    const std::string stamp =
        DateValue(DayNumberFromHebrew(Tishrei, 1, year.HebrewYear)) + "T000000Z";
    std::string file;
    AppendLine(&file, "BEGIN:VCALENDAR");
    AppendLine(&file, "VERSION:2.0");
    AppendLine(&file, "PRODID:-//Brannick//Lumera//EN");
    AppendLine(&file, "CALSCALE:GREGORIAN");
    AppendLine(&file, "METHOD:PUBLISH");
    AppendLine(&file, "X-WR-CALNAME:" + EscapedText("Weekly readings " + yearText + ", " +
                                                    schedule + " schedule"));
    for (int i = 0; i < year.Count; ++i) {
        const SaturdayReading& saturday = year.Saturdays[i];
        const std::string date = DateValue(saturday.Saturday);
        AppendLine(&file, "BEGIN:VEVENT");
        // The schedule is part of the UID, so the same Saturday exported for both schedules gives
        // two separate events, while a repeated export gives the same UID again.
        AppendLine(&file, "UID:" + date + "-" + (year.Israel ? "israel" : "diaspora") + "@lumera");
        AppendLine(&file, "DTSTAMP:" + stamp);
        AppendLine(&file, "DTSTART;VALUE=DATE:" + date);
        // The end date of an all-day event is exclusive, so one day's event ends on the following
        // date.
        AppendLine(&file, "DTEND;VALUE=DATE:" + DateValue(saturday.Saturday + 1));
        AppendLine(&file, "SUMMARY:" + EscapedText(Summary(year, saturday)));
        AppendLine(&file, "DESCRIPTION:" + EscapedText(Description(year, saturday, articleTitles)));
        // Keeps the event from marking the day as busy.
        AppendLine(&file, "TRANSP:TRANSPARENT");
        AppendLine(&file, "END:VEVENT");
    }
    AppendLine(&file, "END:VCALENDAR");
    return file;
}

std::u16string ReadingsCalendarFileName(std::int32_t hebrewYear, bool israel) {
    const std::string name =
        "Readings " + std::to_string(hebrewYear) + " " + ScheduleWord(israel) + ".ics";
    // Widening each char to one unit works because the name is made of ASCII only.
    return std::u16string(name.begin(), name.end());
}

bool WriteReadingsCalendar(std::int32_t hebrewYear, bool israel, const WCHAR* path) {
    YearReadings year;
    // A year that cannot be listed ends here, before the titles are loaded or anything is written.
    if (!ListYearReadings(hebrewYear, israel, &year)) {
        return false;
    }
    const std::string text = ReadingsCalendarText(year, LoadArticleTitles());
    return WriteWholeFile(path, reinterpret_cast<const BYTE*>(text.data()), text.size()) != FALSE;
}
