// The fixed Hebrew calendar: a 19-year cycle of 235 months, the mean conjunction (molad) counted
// in hours of 1080 parts from the epoch, and the four postponements of 1 Tishrei. Month lengths
// follow from the year's length; Heshvan and Kislev absorb the postponements.
#include "calendar/dates.h"

namespace {

constexpr std::int32_t CivilMonthLengths[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// The Hebrew month at which the search for a civil month's date starts: never after the date's
// own Hebrew month, in year order, for dates from 873 until well past 4600.
constexpr std::int32_t HebrewStartMonth[13] = {0, 9, 10, 11, 12, 1, 2, 3, 4, 7, 7, 7, 8};

// 1 Tishrei of year 1 (HebrewYearStartDay 1) is this far from day 0 of the running count, less 1.
constexpr std::int32_t HebrewEpochOffset = 1373429;

constexpr std::int32_t PartsPerHour = 1080;

std::int32_t MonthsInHebrewYear(std::int32_t year) {
    return IsHebrewLeapYear(year) ? 13 : 12;
}

} // namespace

bool IsHebrewLeapYear(std::int32_t year) {
    return (7 * year + 1) % 19 < 7;
}

std::int32_t HebrewYearStartDay(std::int32_t year) {
    const std::int32_t cycles = (year - 1) / 19;
    const std::int32_t place = (year - 1) % 19;
    const std::int32_t monthsElapsed = 235 * cycles + 12 * place + (7 * place + 1) / 19;
    const std::int32_t partsElapsed = 204 + 793 * (monthsElapsed % PartsPerHour);
    const std::int32_t hoursElapsed =
        5 + 12 * monthsElapsed + 793 * (monthsElapsed / PartsPerHour) + partsElapsed / PartsPerHour;
    std::int32_t day = 1 + 29 * monthsElapsed + hoursElapsed / 24;
    const std::int32_t parts = PartsPerHour * (hoursElapsed % 24) + partsElapsed % PartsPerHour;

    // A conjunction at or after noon, or a year that would otherwise be too long or too short,
    // moves the new year one day on.
    if (parts >= 19440 || (day % 7 == 2 && parts >= 9924 && !IsHebrewLeapYear(year)) ||
        (day % 7 == 1 && parts >= 16789 && IsHebrewLeapYear(year - 1))) {
        day += 1;
    }
    // 1 Tishrei never falls on Sunday, Wednesday or Friday.
    if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) {
        day += 1;
    }
    return day;
}

std::int32_t HebrewYearLength(std::int32_t year) {
    return HebrewYearStartDay(year + 1) - HebrewYearStartDay(year);
}

bool HasLongHeshvan(std::int32_t year) {
    return HebrewYearLength(year) % 10 == 5;
}

bool HasShortKislev(std::int32_t year) {
    return HebrewYearLength(year) % 10 == 3;
}

std::int32_t HebrewMonthLength(std::int32_t month, std::int32_t year) {
    switch (month) {
    case Iyyar:
    case Tammuz:
    case Elul:
    case Tevet:
    case AdarII: return 29;
    case Adar: return IsHebrewLeapYear(year) ? 30 : 29;
    case Heshvan: return HasLongHeshvan(year) ? 30 : 29;
    case Kislev: return HasShortKislev(year) ? 29 : 30;
    default: return 30;
    }
}

DayNumber DayNumberFromHebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    std::int32_t total = day;
    if (month < Tishrei) {
        for (std::int32_t m = Tishrei; m <= MonthsInHebrewYear(year); ++m) {
            total += HebrewMonthLength(m, year);
        }
        for (std::int32_t m = Nisan; m < month; ++m) {
            total += HebrewMonthLength(m, year);
        }
    } else {
        for (std::int32_t m = Tishrei; m < month; ++m) {
            total += HebrewMonthLength(m, year);
        }
    }
    return HebrewYearStartDay(year) + total - HebrewEpochOffset;
}

HebrewDate HebrewFromDayNumber(DayNumber n) {
    const CivilDate civil = CivilFromDayNumber(n);
    std::int32_t month = HebrewStartMonth[civil.month];
    std::int32_t year = civil.year + 3760;
    while (n >= DayNumberFromHebrew(Tishrei, 1, year + 1)) {
        ++year;
    }
    while (n > DayNumberFromHebrew(month, HebrewMonthLength(month, year), year)) {
        month = month % MonthsInHebrewYear(year) + 1;
    }
    return {month, n - DayNumberFromHebrew(month, 1, year) + 1, year};
}

bool IsCivilLeapYear(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t CivilDayOfYear(std::int32_t month, std::int32_t day, std::int32_t year) {
    std::int32_t n = day + 31 * (month - 1);
    if (month > 2) {
        n -= (4 * month + 23) / 10;
        if (IsCivilLeapYear(year)) {
            n += 1;
        }
    }
    return n;
}

DayNumber DayNumberFromCivil(std::int32_t month, std::int32_t day, std::int32_t year) {
    const std::int32_t y1 = year - 1;
    return CivilDayOfYear(month, day, year) + 365 * y1 + y1 / 4 - y1 / 100 + y1 / 400;
}

CivilDate CivilFromDayNumber(DayNumber n) {
    const std::int32_t d0 = n - 1;
    const std::int32_t c400 = d0 / 146097;
    const std::int32_t d1 = d0 % 146097;
    const std::int32_t c100 = d1 / 36524;
    const std::int32_t d2 = d1 % 36524;
    const std::int32_t c4 = d2 / 1461;
    const std::int32_t d3 = d2 % 1461;
    const std::int32_t c1 = d3 / 365;
    std::int32_t dayOfYear = d3 % 365 + 1;
    std::int32_t year = 400 * c400 + 100 * c100 + 4 * c4 + c1;

    // The last day of a 400-year or of a 4-year cycle is the 366th day of a leap year.
    if (c100 == 4 || c1 == 4) {
        return {12, 31, year};
    }
    year += 1;
    const int leap = IsCivilLeapYear(year) ? 1 : 0;
    std::int32_t month = 1;
    while (CivilMonthLengths[leap][month] < dayOfYear) {
        dayOfYear -= CivilMonthLengths[leap][month];
        ++month;
    }
    return {month, dayOfYear, year};
}

DayNumber WeekdayOnOrBefore(std::int32_t k, DayNumber n) {
    return n - (n - k) % 7;
}
