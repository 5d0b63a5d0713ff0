// What `week` and `year` share: the schedule flag, the range of dates they answer for, and the
// line they print for one Saturday.
#pragma once

#include "calendar/dates.h"

#include <optional>

// The dates the calendar commands accept: 1 January 1800 to 31 December 2999.
bool IsSupportedDay(DayNumber day);

// Reads "--israel" or "--diaspora" into `israel`; false for any other argument.
bool ParseScheduleFlag(const char* argument, std::optional<bool>* israel);

// The forced schedule, or the one the reader would get on this computer.
bool ChosenSchedule(const std::optional<bool>& israel);

// The Saturday, its Hebrew date, its article and the article's name, tab-separated.
void PrintWeekLine(DayNumber saturday, bool israel);
