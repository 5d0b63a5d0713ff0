/*
 * Turns a year's readings into the strings the dialog measures, draws and exposes to a screen
 * reader. Each row is built afresh from its Saturday's record, with the names made as single-byte
 * text and widened at the end. The title line and the search for this week's row work from the
 * same year record.
 */
#include "yeardialog/year_rows.h"
#include "calendar/reading_names.h"

namespace {

std::u16string Widened(const std::string& text) {
    return std::u16string(text.begin(), text.end()); // the names are plain ASCII
}

std::u16string CivilDateText(DayNumber day) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilDate date = CivilFromDayNumber(day);
    // Months count from 1, hence the - 1 into the table.
    return Widened(std::to_string(date.day) + " " + months[date.month - 1] + " " +
                   std::to_string(date.year));
}

std::string EntryText(std::int32_t entry, const HebrewDate& date, bool israel) {
    // A Saturday without a portion is named by its festival, which is looked up for the given
    // schedule.
    return entry == NoPortion ? FestivalName(date, israel) : ReadingName(entry);
}

} // namespace

YearRow YearRowTexts(const YearReadings& year, int row, const std::vector<std::string>& titles) {
    // The row is not checked here; it must be from 0 to Count - 1.
    const SaturdayReading& saturday = year.Saturdays[row];
    YearRow texts;
    texts.Columns[0] = CivilDateText(saturday.Saturday);
    texts.Columns[1] = Widened(HebrewDateText(saturday.Date));
    texts.Columns[2] = Widened(EntryText(saturday.Entry, saturday.Date, year.Israel));
    // An article number beyond the titles loaded leaves the column empty.
    if (saturday.Article < titles.size()) {
        texts.Columns[3] = Widened(titles[saturday.Article]);
    }
    if (saturday.OtherEntry != saturday.Entry) {
        // The flag is inverted to match the label: a list for Israel shows "Diaspora: " and the
        // festival name used there.
        texts.Columns[4] = (year.Israel ? u"Diaspora: " : u"Israel: ") +
                           Widened(EntryText(saturday.OtherEntry, saturday.Date, !year.Israel));
    }
    return texts;
}

const YearRow& YearColumnHeadings() {
    // The last heading is empty because each cell in that column carries its own label.
    static const YearRow headings{{u"Saturday", u"Hebrew date", u"Reading", u"Article", u""}};
    return headings;
}

std::u16string YearHeading(const YearReadings& year) {
    // 1 Tishrei falls in autumn, so the year runs into the next civil one: 5767 begins in 2006 and
    // gives 2006-2007.
    const CivilDate first = CivilFromDayNumber(DayNumberFromHebrew(Tishrei, 1, year.HebrewYear));
    return Widened("Hebrew year " + std::to_string(year.HebrewYear) + " (" +
                   std::to_string(first.year) + "-" + std::to_string(first.year + 1) + ")");
}

std::u16string YearTitleText(const YearReadings& year, const ScheduleInForce& schedule) {
    return YearHeading(year) + u": " + ScheduleDescription(schedule);
}

int ThisWeeksRow(const YearReadings& year, DayNumber today) {
    // Wednesday 7 Jun 2006 looks for 10 Jun; a Saturday looks for itself.
    const DayNumber saturday = SaturdayOnOrAfter(today);
    for (int row = 0; row < year.Count; ++row) {
        if (year.Saturdays[row].Saturday == saturday) {
            return row;
        }
    }
    return -1;
}
