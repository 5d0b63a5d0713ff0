// Civil (proleptic Gregorian) and Hebrew calendar arithmetic on a running day number. Everything
// here is plain 32-bit integer arithmetic with truncating division; nothing keeps state.
#pragma once

#include <cstdint>

// Day 1 is Monday, 1 January of year 1; the weekday of day n is n mod 7, 0 being Sunday.
using DayNumber = std::int32_t;

struct CivilDate {
    std::int32_t month; // 1-12
    std::int32_t day;   // 1-31
    std::int32_t year;  // 1 and up
};

// Months count from Nisan (1) to Elul (6), then Tishrei (7) to Adar (12, Adar I in a leap year)
// and Adar II (13, leap years only). A year begins on 1 Tishrei.
enum HebrewMonth : std::int32_t {
    Nisan = 1,
    Iyyar = 2,
    Sivan = 3,
    Tammuz = 4,
    Av = 5,
    Elul = 6,
    Tishrei = 7,
    Heshvan = 8,
    Kislev = 9,
    Tevet = 10,
    Shevat = 11,
    Adar = 12,
    AdarII = 13,
};

struct HebrewDate {
    std::int32_t month;
    std::int32_t day;
    std::int32_t year; // anno mundi
};

constexpr std::int32_t Sunday = 0;
constexpr std::int32_t Saturday = 6;

bool IsHebrewLeapYear(std::int32_t year);
std::int32_t HebrewYearStartDay(std::int32_t year); // 1 Tishrei, counted so that year 1 gives 1
std::int32_t HebrewYearLength(std::int32_t year);
bool HasLongHeshvan(std::int32_t year);
bool HasShortKislev(std::int32_t year);
std::int32_t HebrewMonthLength(std::int32_t month, std::int32_t year);
DayNumber DayNumberFromHebrew(std::int32_t month, std::int32_t day, std::int32_t year);
HebrewDate HebrewFromDayNumber(DayNumber n);

bool IsCivilLeapYear(std::int32_t year);
std::int32_t CivilDayOfYear(std::int32_t month, std::int32_t day, std::int32_t year);
DayNumber DayNumberFromCivil(std::int32_t month, std::int32_t day, std::int32_t year);
CivilDate CivilFromDayNumber(DayNumber n);

// The latest day with weekday k (0-6) that is not after n.
DayNumber WeekdayOnOrBefore(std::int32_t k, DayNumber n);
inline DayNumber SaturdayOnOrAfter(DayNumber n) {
    return WeekdayOnOrBefore(Saturday, n + 6);
}

// The computer's local calendar date; the time of day is dropped.
CivilDate TodayLocalDate();

// The days the program answers for, 1 January 1800 to 31 December 2999: a clock outside them is
// taken as wrong, not as a date to compute a week from.
bool IsSupportedDay(DayNumber day);
