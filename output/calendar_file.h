// The readings of a Hebrew year as an iCalendar file (RFC 5545), for the calendar on a phone or a
// desktop: one all-day event for each Saturday, named by what is read. The same year and schedule
// always give the same bytes, wherever the file is made.
#pragma once

#include "calendar/year_readings.h"
#include "platform/system/types.h"

#include <cstdint>
#include <string>
#include <vector>

// The file's text: UTF-8, CR LF line ends, lines folded at 75 octets.
std::string ReadingsCalendarText(const YearReadings& year,
                                 const std::vector<std::string>& articleTitles);

// The file's name as offered for saving: "Readings 5767 Diaspora.ics".
std::u16string ReadingsCalendarFileName(std::int32_t hebrewYear, bool israel);

// Lists the year and writes its calendar to `path` whole, or leaves the place as it was. False for
// a year outside the list's range or a file that cannot be written.
bool WriteReadingsCalendar(std::int32_t hebrewYear, bool israel, const WCHAR* path);
