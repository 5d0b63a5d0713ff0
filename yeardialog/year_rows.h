// The texts of the year dialog: its title line and one row a Saturday.
#pragma once

#include "calendar/schedule_choice.h"
#include "calendar/year_readings.h"

#include <string>
#include <vector>

constexpr int YearColumnCount = 5;

// The columns of a row: the civil date ("10 Jun 2006"), the Hebrew date, the reading (the
// portion or pair read, or the festival), the article the reader shows, and the other schedule's
// reading where it differs ("Israel: Behaalosecha").
struct YearRow {
    std::u16string Columns[YearColumnCount];
};

YearRow YearRowTexts(const YearReadings& year, int row, const std::vector<std::string>& titles);

// The columns' headings, in the same order.
const YearRow& YearColumnHeadings();

// "Hebrew year 5767 (2006-2007)".
std::u16string YearHeading(const YearReadings& year);
// "Hebrew year 5767 (2006-2007): Diaspora schedule, from the time zone America/New_York".
std::u16string YearTitleText(const YearReadings& year, const ScheduleInForce& schedule);

// The row of the Saturday on or after `today`, or -1 when that Saturday is in another year.
int ThisWeeksRow(const YearReadings& year, DayNumber today);
