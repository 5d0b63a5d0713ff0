// The names a reader sees for the calendar's numbers: Hebrew months, weekly portions and their
// verses, and the festivals that take a Saturday's reading.
#pragma once

#include "calendar/dates.h"

#include <cstdint>
#include <string>

// "Adar I" and "Adar II" in a leap year, "Adar" otherwise.
const char* HebrewMonthName(std::int32_t month, std::int32_t year);
// "15 Tishrei 5767".
std::string HebrewDateText(const HebrewDate& date);

// The portion's name (0-53) as the articles spell it.
const char* PortionName(std::int32_t portion);
// A schedule entry: a portion's name, or both names of a pair ("Vayakhel - Pekudei"); empty for
// a festival Saturday.
std::string ReadingName(std::int32_t entry);
// The verses a schedule entry reads: "Genesis 1:1-6:8", "Deuteronomy 31:1-30"; a pair runs from
// the first portion's first verse to the second's last. Empty for a festival Saturday.
std::string ReadingVerses(std::int32_t entry);

// The festival that falls on a Saturday without a weekly portion, by its Hebrew date; Israel keeps
// one day of each festival where the diaspora keeps two. Empty for any other day.
const char* FestivalName(const HebrewDate& date, bool israel);
