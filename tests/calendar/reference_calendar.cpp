#include "tests/calendar/reference_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace reference {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t ElapsedDays(std::int64_t year) {
    const std::int64_t months = FloorDiv(235 * year - 234, 19);
    const std::int64_t parts = 12084 + 13753 * months;
    const std::int64_t days = 29 * months + FloorDiv(parts, 25920);
    return (3 * (days + 1)) % 7 < 3 ? days + 1 : days;
}

std::int64_t LengthCorrection(std::int64_t year) {
    const std::int64_t before = ElapsedDays(year - 1);
    const std::int64_t start = ElapsedDays(year);
    const std::int64_t after = ElapsedDays(year + 1);
    if (after - start == 356) {
        return 2;
    }
    return start - before == 382 ? 1 : 0;
}

constexpr std::int32_t Tzav = 24, Bamidbar = 33, Devarim = 43, Nitzavim = 50, Vayelech = 51,
                       Haazinu = 52;

bool IsSaturday(std::int32_t day) {
    return day % 7 == 6;
}

// Day counts of a year's fixed points; Nisan to Elul have fixed lengths, so everything from
// Pesach on follows back from the next new year.
struct YearDays {
    std::int32_t newYear, nextNewYear, pesach, shavuos, tishaBav;
    bool leap;
};

YearDays DaysOf(std::int32_t hebrewYear) {
    YearDays y;
    y.newYear = HebrewNewYear(hebrewYear);
    y.nextNewYear = HebrewNewYear(hebrewYear + 1);
    y.pesach = y.nextNewYear - 163;
    y.shavuos = y.pesach + 50;
    y.tishaBav = y.pesach + 112;
    y.leap = y.nextNewYear - y.newYear > 380;
    return y;
}

// Rosh Hashanah, Yom Kippur, Sukkos with Shemini Atzeres (and Simchas Torah outside Israel),
// Pesach and Shavuos, with the second festival days kept only outside Israel.
bool IsFestival(std::int32_t day, bool israel) {
    std::int32_t year = day / 365 + 3760; // a little late; the loops put it right
    while (HebrewNewYear(year + 1) <= day) {
        ++year;
    }
    while (HebrewNewYear(year) > day) {
        --year;
    }
    const YearDays y = DaysOf(year);
    const std::int32_t tishrei = day - y.newYear;
    const std::int32_t pesach = day - y.pesach;
    const std::int32_t shavuos = day - y.shavuos;
    const std::int32_t extra = israel ? 0 : 1;
    return tishrei == 0 || tishrei == 1 || tishrei == 9 ||
           (tishrei >= 14 && tishrei <= 21 + extra) || (pesach >= 0 && pesach <= 6 + extra) ||
           (shavuos >= 0 && shavuos <= extra);
}

std::vector<std::int32_t> ReadingSaturdays(std::int32_t from, std::int32_t to, bool israel) {
    std::vector<std::int32_t> saturdays;
    for (std::int32_t day = from; day < to; ++day) {
        if (IsSaturday(day) && !IsFestival(day, israel)) {
            saturdays.push_back(day);
        }
    }
    return saturdays;
}

using Readings = std::map<std::int32_t, std::int32_t>;

// Lays the portions from `next` to `last` on the Saturdays, joining as many of the candidate
// pairs, in their order of preference, as the Saturdays are too few for. With Saturdays to spare
// the reading runs on past `last`. Gives the next portion to read.
std::int32_t FillSegment(Readings& readings, const std::vector<std::int32_t>& saturdays,
                         std::int32_t next, std::int32_t last,
                         const std::vector<std::int32_t>& preferredJoins) {
    const std::int32_t portions = last - next + 1;
    std::int32_t joinsNeeded = portions - static_cast<std::int32_t>(saturdays.size());
    std::vector<std::int32_t> joins;
    for (std::int32_t first : preferredJoins) {
        if (joinsNeeded > 0 && first >= next && first < last) {
            joins.push_back(first);
            --joinsNeeded;
        }
    }
    if (joinsNeeded > 0) {
        ADD_FAILURE() << "no rule joins enough portions from " << next << " to " << last;
    }
    std::int32_t portion = next;
    for (std::int32_t saturday : saturdays) {
        const bool joined = std::find(joins.begin(), joins.end(), portion) != joins.end();
        readings[saturday] = joined ? -portion : portion;
        portion += joined ? 2 : 1;
    }
    return portion;
}

// One cycle: from Beraishis after the autumn festivals of the year to Ha-azinu in the next
// year's Tishrei. Its anchors: in a common year Tzav is read on the Saturday before Pesach;
// Bamidbar on the Saturday before Shavuos, unless (in Israel) the reading has run ahead;
// Devarim on the Saturday before or on Tisha B'Av; Nitzavim on the Saturday before Rosh
// Hashanah. Vayelech joins Nitzavim unless the next Tishrei has two Saturdays free of festivals
// before Sukkos, for Vayelech and Ha-azinu.
void FillCycle(Readings& readings, std::int32_t hebrewYear, bool israel) {
    const YearDays y = DaysOf(hebrewYear);
    const std::int32_t afterSukkos = y.newYear + 21;

    std::int32_t next = 0;
    const auto winter = ReadingSaturdays(afterSukkos, y.pesach, israel);
    if (y.leap) {
        // Nothing is joined before Pesach in a leap year; the reading simply runs on.
        next = FillSegment(readings, winter, 0, static_cast<std::int32_t>(winter.size()) - 1, {});
    } else {
        next = FillSegment(readings, winter, 0, Tzav, {21});
        EXPECT_EQ(next, Tzav + 1) << "year " << hebrewYear;
    }
    const auto spring = ReadingSaturdays(y.pesach, y.shavuos, israel);
    next =
        FillSegment(readings, spring, next,
                    std::max(Bamidbar, next + static_cast<std::int32_t>(spring.size()) - 1),
                    y.leap ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{26, 28, 31});
    const auto summer = ReadingSaturdays(y.shavuos, y.tishaBav + 1, israel);
    next = FillSegment(readings, summer, next, Devarim, {41, 38});
    EXPECT_EQ(next, Devarim + 1) << "year " << hebrewYear;
    const auto elul = ReadingSaturdays(y.tishaBav + 1, y.nextNewYear, israel);
    next = FillSegment(readings, elul, next, Nitzavim, {});
    EXPECT_EQ(next, Vayelech) << "year " << hebrewYear;

    const auto tishrei = ReadingSaturdays(y.nextNewYear, y.nextNewYear + 21, israel);
    if (tishrei.size() == 2) {
        readings[tishrei[0]] = Vayelech;
        readings[tishrei[1]] = Haazinu;
    } else {
        readings[elul.back()] = -Nitzavim;
        readings[tishrei.at(0)] = Haazinu;
    }
}

const Readings& AllReadings(bool israel) {
    static std::map<bool, Readings> cache;
    Readings& readings = cache[israel];
    if (readings.empty()) {
        for (std::int32_t year = 5655; year <= 6165; ++year) {
            FillCycle(readings, year, israel);
        }
    }
    return readings;
}

} // namespace

std::int32_t FixedFromGregorian(std::int32_t year, std::int32_t month, std::int32_t day) {
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const std::int32_t y = year - 1;
    const std::int32_t monthCorrection = month <= 2 ? 0 : (leap ? -1 : -2);
    return 365 * y + y / 4 - y / 100 + y / 400 + (367 * month - 362) / 12 + monthCorrection + day;
}

std::int32_t HebrewNewYear(std::int32_t hebrewYear) {
    constexpr std::int64_t Epoch = -1373427; // 1 Tishrei AM 1 = 7 October 3761 BCE (Julian)
    return static_cast<std::int32_t>(Epoch + ElapsedDays(hebrewYear) +
                                     LengthCorrection(hebrewYear));
}

std::int32_t ReadingForSaturday(std::int32_t saturday, bool israel) {
    const Readings& readings = AllReadings(israel);
    const auto found = readings.lower_bound(saturday);
    if (found == readings.end()) {
        ADD_FAILURE() << "no reading on or after day " << saturday;
        return -1;
    }
    if (found->first == saturday) {
        return found->second;
    }
    EXPECT_TRUE(IsFestival(saturday, israel)) << "no reading on day " << saturday;
    return found->second == 0 ? 53 : found->second;
}

} // namespace reference
