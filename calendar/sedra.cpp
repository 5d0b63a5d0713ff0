/*
 * Finds the portion and article for a Saturday by classifying its Hebrew year and indexing that
 * kind of year's schedule by week. A record from StartPortionYear has no schedule until
 * PreparePortionYear fills it, so that call must come before PortionForSaturday.
 */
#include "calendar/sedra.h"
#include "platform/system/system_info.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Years of 353 or 383 days give 0, 354 or 384 give 1, and 355 or 385 give 2.
std::int32_t LengthClass(std::int32_t hebrewYear) {
    if (HasShortKislev(hebrewYear)) {
        return 0;
    }
    return HasLongHeshvan(hebrewYear) ? 2 : 1;
}

// 1 Tishrei falls only on Monday, Tuesday, Thursday or Saturday: 0 to 3.
std::int32_t StartWeekdayClass(DayNumber newYear) {
    const std::int32_t weekday = newYear % 7;
    return weekday == 1 ? 0 : weekday / 2;
}

} // namespace

PortionYear StartPortionYear(bool israel) {
    return {israel ? IsraelScheduleBit : 0, ProgramInvocationName(), nullptr, 0};
}

int ScheduleSlot(std::int32_t hebrewYear, bool israel) {
    const DayNumber newYear = DayNumberFromHebrew(Tishrei, 1, hebrewYear);
    const std::int32_t leap = IsHebrewLeapYear(hebrewYear) ? 1 : 0;
    // Hebrew year 5784 began on a Saturday (class 3), was a leap year and had 383 days (class 0):
    // 2 * (3 * (3 + 4) + 0) gives slot 42, or 43 for Israel.
    return 2 * (3 * (StartWeekdayClass(newYear) + 4 * leap) + LengthClass(hebrewYear)) +
           (israel ? 1 : 0);
}

void PreparePortionYear(PortionYear* record, std::int32_t hebrewYear) {
    const DayNumber newYear = DayNumberFromHebrew(Tishrei, 1, hebrewYear);
    record->FirstSaturday = SaturdayOnOrAfter(newYear);
    record->Schedule =
        ScheduleTable[ScheduleSlot(hebrewYear, (record->Options & IsraelScheduleBit) != 0)];
    // The report does not return, so code after this call may use Schedule without a null check.
    if (record->Schedule == nullptr) {
        ReportImproperYearType(record);
    }
}

std::int32_t PortionForSaturday(const PortionYear* record, DayNumber saturday) {
    const PortionSchedule& schedule = *record->Schedule;
    // The Saturday must lie in the record's own year, or the index leaves the schedule's range.
    std::int32_t portion = schedule[(saturday - record->FirstSaturday) / 7];
    while (portion == NoPortion) {
        saturday += 7;
        portion = schedule[(saturday - record->FirstSaturday) / 7];
        // Only a search that began on a festival swaps Beraishis for the last portion; a Saturday
        // whose own entry is Beraishis keeps it.
        if (portion == FirstPortion) {
            portion = LastPortion;
        }
    }
    return portion;
}

WORD ArticleForSaturday(DayNumber saturday, bool israel) {
    PortionYear record = StartPortionYear(israel);
    PreparePortionYear(&record, HebrewFromDayNumber(saturday).year);
    return ArticleForPortion(PortionForSaturday(&record, saturday));
}

void ReportImproperYearType(const PortionYear* record) {
    if (errno != 0) {
        std::fprintf(stderr, "%s: %s\n", record->ProgramName, std::strerror(errno));
    } else {
        std::fprintf(stderr, "%s: ", record->ProgramName);
    }
    std::fputs("improper sedra year type calculated.\n", stderr);
    std::exit(1);
}
