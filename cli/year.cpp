// lumera-cli year HEBREW_YEAR [--israel | --diaspora]: the article of every Saturday of a Hebrew
// year, from the first Saturday on or after 1 Tishrei to the last before the next.
#include "cli/command.h"
#include "cli/week_line.h"

#include <cstdio>
#include <cstring>

namespace {

int RunYear(int argc, char** argv) {
    std::optional<bool> israel;
    std::optional<std::int32_t> year;
    for (int i = 1; i < argc; ++i) {
        std::int32_t parsed = 0;
        // A schedule is accepted once. A second flag is then tried as a year and refused, as is a
        // second year.
        if (!israel.has_value() && ParseScheduleFlag(argv[i], &israel)) {
            continue;
        }
        if (year.has_value() || !ParseHebrewYear(argv[i], &parsed)) {
            std::fprintf(stderr,
                         "lumera-cli year: '%s' is not a Hebrew year or a schedule "
                         "(--israel, --diaspora)\n",
                         argv[i]);
            return 1;
        }
        year = parsed;
    }
    // Unlike the week command, which falls back to today, this one has no default and needs a
    // year.
    if (!year.has_value()) {
        std::fprintf(stderr, "lumera-cli year: which Hebrew year? (for example 5767)\n");
        return 1;
    }
    if (!IsListedHebrewYear(*year)) {
        std::fprintf(stderr, "lumera-cli year: %d is not wholly within 1800-01-01 to 2999-12-31\n",
                     *year);
        return 1;
    }
    // Settled once before the loop, so every line of the year follows the same schedule.
    const bool chosen = ChosenSchedule(israel);
    // The next 1 Tishrei is an exclusive limit: if it falls on a Saturday, that Saturday belongs
    // to the next year and is not printed.
    const DayNumber nextYear = DayNumberFromHebrew(Tishrei, 1, *year + 1);
    for (DayNumber saturday = SaturdayOnOrAfter(DayNumberFromHebrew(Tishrei, 1, *year));
         saturday < nextYear; saturday += 7) {
        PrintWeekLine(saturday, chosen);
    }
    return 0;
}

const CliCommandRegistration registration({"year", "HEBREW_YEAR [--israel | --diaspora]", RunYear});

} // namespace
