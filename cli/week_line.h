// What `week` and `year` share: the schedule flag and the line they print for one Saturday. The
// dates they answer for are IsSupportedDay's.
#pragma once

#include "calendar/dates.h"
#include "calendar/year_readings.h"

#include <optional>

// A Hebrew year of at most four digits.
bool ParseHebrewYear(const char* text, std::int32_t* year);

// Reads "--israel" or "--diaspora" into `israel`; false for any other argument.
bool ParseScheduleFlag(const char* argument, std::optional<bool>* israel);

// The forced schedule, or the one the reader would get on this computer.
bool ChosenSchedule(const std::optional<bool>& israel);

// The Saturday, its Hebrew date, its article and the article's name, tab-separated.
void PrintWeekLine(DayNumber saturday, bool israel);
