// lumera-cli week [YYYY-MM-DD] [--israel | --diaspora]: the article of the Saturday on or after
// the date, or after today.
#include "cli/command.h"
#include "cli/week_line.h"

#include <cstdio>
#include <cstring>

namespace {

// Strictly YYYY-MM-DD, a real day of the civil calendar.
bool ParseDate(const char* text, DayNumber* day) {
    int year = 0, month = 0, dayOfMonth = 0, consumed = 0;
    // The length is tested first, so text[4] and text[7] lie inside the string. %n stores how many
    // characters were read and is not counted in sscanf's result, which is why three conversions
    // are expected for four targets.
    if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text, "%4d-%2d-%2d%n", &year, &month, &dayOfMonth, &consumed) != 3 ||
        consumed != 10 || month < 1 || month > 12 || dayOfMonth < 1) {
        return false;
    }
    // sscanf alone would take a sign or a space as part of a number: "2024-+1-05" has ten
    // characters and reads as month 1. Requiring a digit in all eight places rules that out.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    *day = DayNumberFromCivil(month, dayOfMonth, year);
    // The day was only checked to be at least 1, so 2023-02-30 gets this far. Converting the day
    // number back and comparing month and day rejects a date that its month does not have.
    const CivilDate back = CivilFromDayNumber(*day);
    return back.month == month && back.day == dayOfMonth;
}

int RunWeek(int argc, char** argv) {
    std::optional<bool> israel;
    std::optional<DayNumber> day;
    for (int i = 1; i < argc; ++i) {
        DayNumber parsed = 0;
        // Once a schedule is set, a second flag is no longer tried here. It falls through to the
        // date check, fails it and is reported as an error.
        if (!israel.has_value() && ParseScheduleFlag(argv[i], &israel)) {
            continue;
        }
        if (day.has_value() || !ParseDate(argv[i], &parsed)) {
            std::fprintf(stderr,
                         "lumera-cli week: '%s' is not a date (YYYY-MM-DD) or a schedule "
                         "(--israel, --diaspora)\n",
                         argv[i]);
            return 1;
        }
        // Checked before the value is stored, so a day taken from the arguments is known to be in
        // range after the loop.
        if (!IsSupportedDay(parsed)) {
            std::fprintf(stderr, "lumera-cli week: %s is outside 1800-01-01 to 2999-12-31\n",
                         argv[i]);
            return 1;
        }
        day = parsed;
    }
    if (!day.has_value()) {
        const CivilDate today = TodayLocalDate();
        day = DayNumberFromCivil(today.month, today.day, today.year);
        // The clock can be set to any date, so today has to pass the same range check as a typed
        // date.
        if (!IsSupportedDay(*day)) {
            std::fprintf(stderr,
                         "lumera-cli week: today (%04d-%02d-%02d by the clock) is outside "
                         "1800-01-01 to 2999-12-31\n",
                         today.year, today.month, today.day);
            return 1;
        }
    }
    PrintWeekLine(SaturdayOnOrAfter(*day), ChosenSchedule(israel));
    return 0;
}

const CliCommandRegistration registration({"week", "[YYYY-MM-DD] [--israel | --diaspora]",
                                           RunWeek});

} // namespace
