/*
 * Lists a Hebrew year's Saturdays by walking it week by week with two prepared records, one per
 * schedule.
 */
#include "calendar/year_readings.h"
#include "calendar/sedra.h"

namespace {

// Returns the raw entry, so a festival stays NoPortion here, while PortionForSaturday looks ahead
// to the next portion.
std::int32_t EntryFor(const PortionYear& record, DayNumber saturday) {
    return (*record.Schedule)[(saturday - record.FirstSaturday) / 7];
}

} // namespace

bool IsListedHebrewYear(std::int32_t hebrewYear) {
    // The coarse bounds keep the arithmetic away from years it was never meant for.
    return hebrewYear > 5500 && hebrewYear < 6800 &&
           IsSupportedDay(DayNumberFromHebrew(Tishrei, 1, hebrewYear)) &&
           IsSupportedDay(DayNumberFromHebrew(Tishrei, 1, hebrewYear + 1) - 1);
}

bool ListYearReadings(std::int32_t hebrewYear, bool israel, YearReadings* year) {
    year->HebrewYear = hebrewYear;
    year->Israel = israel;
    // Count is cleared before the check, so a refused year leaves an empty list.
    year->Count = 0;
    if (!IsListedHebrewYear(hebrewYear)) {
        return false;
    }
    PortionYear chosen = StartPortionYear(israel);
    PortionYear other = StartPortionYear(!israel);
    PreparePortionYear(&chosen, hebrewYear);
    PreparePortionYear(&other, hebrewYear);
    const DayNumber nextYear = DayNumberFromHebrew(Tishrei, 1, hebrewYear + 1);
    // Both records have the same FirstSaturday, which depends on the year alone, so one loop
    // serves both. A year of at most 385 days has no more than 55 Saturdays, which fits the array
    // of 56.
    for (DayNumber saturday = chosen.FirstSaturday; saturday < nextYear; saturday += 7) {
        year->Saturdays[year->Count++] = {
            saturday, HebrewFromDayNumber(saturday), EntryFor(chosen, saturday),
            ArticleForPortion(PortionForSaturday(&chosen, saturday)), EntryFor(other, saturday)};
    }
    return true;
}

std::int32_t HebrewYearOfWeek(DayNumber day) {
    return HebrewFromDayNumber(SaturdayOnOrAfter(day)).year;
}
