// Every Saturday of a Hebrew year with what is read on it, in the schedule chosen and in the other
// one: what the year's list and the calendar file show.
#pragma once

#include "calendar/dates.h"
#include "calendar/schedule.h"
#include "platform/system/types.h"

#include <cstdint>

// The years whose every day lies between 1 January 1800 and 31 December 2999.
bool IsListedHebrewYear(std::int32_t hebrewYear);

struct SaturdayReading {
    DayNumber Saturday;
    HebrewDate Date;
    std::int32_t Entry;      // the schedule's entry: a portion, -p for a pair, NoPortion
    WORD Article;            // the article the reader shows that week
    std::int32_t OtherEntry; // the other schedule's entry for the same Saturday
};

struct YearReadings {
    std::int32_t HebrewYear;
    bool Israel;
    int Count;
    SaturdayReading Saturdays[56];
};

// Fills `year` for a listed Hebrew year; false (and nothing listed) for any other.
bool ListYearReadings(std::int32_t hebrewYear, bool israel, YearReadings* year);

// The Hebrew year in which the Saturday on or after `day` falls: the year whose list holds it.
std::int32_t HebrewYearOfWeek(DayNumber day);
