/*
 * Turns the calendar's numbers into the text a reader sees. Schedule entries are sorted by
 * IsPortion and IsPair into single portions, pairs and the rest, and their names and verses then
 * come from the one Portions table. A number that fits no case gives empty text, not an error or a
 * null pointer. Festival names are worked out from the Hebrew date and the place alone, without a
 * look at the schedule.
 */
#include "calendar/reading_names.h"
#include "calendar/schedule.h"

namespace {

// The values index BookNames, so both lists must keep the same order.
enum Book : std::int32_t { Genesis, Exodus, Leviticus, Numbers, Deuteronomy };

const char* const BookNames[] = {"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy"};

// A portion's number is its position in Portions, so a row cannot be moved or inserted without
// renumbering the schedules. Both ends of the verse range are inclusive.
struct Portion {
    const char* name;
    Book book;
    std::int32_t firstChapter, firstVerse, lastChapter, lastVerse;
};

// The 54 portions in the order of the Torah, with the verses each one reads.
constexpr Portion Portions[54] = {
    {"Beraishis", Genesis, 1, 1, 6, 8},
    {"Noach", Genesis, 6, 9, 11, 32},
    {"Lech-Lecha", Genesis, 12, 1, 17, 27},
    {"Vayeira", Genesis, 18, 1, 22, 24},
    {"Chayeh Sarah", Genesis, 23, 1, 25, 18},
    {"Toldos", Genesis, 25, 19, 28, 9},
    {"Vayeitzei", Genesis, 28, 10, 32, 3},
    {"Vayishlach", Genesis, 32, 4, 36, 43},
    {"Vayeishev", Genesis, 37, 1, 40, 23},
    {"Miketz", Genesis, 41, 1, 44, 17},
    {"Vayigash", Genesis, 44, 18, 47, 27},
    {"Vayechi", Genesis, 47, 28, 50, 26},
    {"Shmos", Exodus, 1, 1, 6, 1},
    {"Va'eira", Exodus, 6, 2, 9, 35},
    {"Bo", Exodus, 10, 1, 13, 16},
    {"Bshalach", Exodus, 13, 17, 17, 16},
    {"Yisro", Exodus, 18, 1, 20, 23},
    {"Mishpatim", Exodus, 21, 1, 24, 18},
    {"Trumah", Exodus, 25, 1, 27, 19},
    {"Tetzaveh", Exodus, 27, 20, 30, 10},
    {"Ki-Tisa", Exodus, 30, 11, 34, 35},
    {"Vayakhel", Exodus, 35, 1, 38, 20},
    {"Pekudei", Exodus, 38, 21, 40, 38},
    {"Vayikra", Leviticus, 1, 1, 5, 26},
    {"Tzav", Leviticus, 6, 1, 8, 36},
    {"Shmini", Leviticus, 9, 1, 11, 47},
    {"Tazria", Leviticus, 12, 1, 13, 59},
    {"Metzora", Leviticus, 14, 1, 15, 33},
    {"Acharei-Mos", Leviticus, 16, 1, 18, 30},
    {"Kedoshim", Leviticus, 19, 1, 20, 27},
    {"Emor", Leviticus, 21, 1, 24, 23},
    {"Behar", Leviticus, 25, 1, 26, 2},
    {"Bechukosai", Leviticus, 26, 3, 27, 34},
    {"Bamidbar", Numbers, 1, 1, 4, 20},
    {"Nasso", Numbers, 4, 21, 7, 89},
    {"Behaalosecha", Numbers, 8, 1, 12, 16},
    {"Shelach", Numbers, 13, 1, 15, 41},
    {"Korach", Numbers, 16, 1, 18, 32},
    {"Chukas", Numbers, 19, 1, 22, 1},
    {"Balak", Numbers, 22, 2, 25, 9},
    {"Pinchas", Numbers, 25, 10, 30, 1},
    {"Matos", Numbers, 30, 2, 32, 42},
    {"Masai", Numbers, 33, 1, 36, 13},
    {"Devarim", Deuteronomy, 1, 1, 3, 22},
    {"Va'eschanan", Deuteronomy, 3, 23, 7, 11},
    {"Ekev", Deuteronomy, 7, 12, 11, 25},
    {"Re-ei", Deuteronomy, 11, 26, 16, 17},
    {"Shoftim", Deuteronomy, 16, 18, 21, 9},
    {"Ki-Seitzei", Deuteronomy, 21, 10, 25, 19},
    {"Ki-Savo", Deuteronomy, 26, 1, 29, 8},
    {"Nitzavim", Deuteronomy, 29, 9, 30, 20},
    {"Vayelech", Deuteronomy, 31, 1, 31, 30},
    {"Ha-azinu", Deuteronomy, 32, 1, 32, 52},
    {"V'zos Habrucho", Deuteronomy, 33, 1, 34, 12},
};

bool IsPortion(std::int32_t portion) {
    return portion >= FirstPortion && portion <= LastPortion;
}

// A pair -p reads portions p and p + 1; both must be portions.
bool IsPair(std::int32_t entry) {
    // NoPortion is -1, so that value cannot stand for portions 1 and 2, and the first possible
    // pair is -2. Entry -21 passes as portions 21 and 22, while -53 fails because there is no
    // portion 54.
    return entry < NoPortion && IsPortion(-entry) && IsPortion(-entry + 1);
}

// Of a festival of `days` days from `first`, the days on which it is kept as a festival: the
// first and the last (two each in the diaspora); the days between are its intermediate days.
const char* FestivalDay(std::int32_t day, std::int32_t first, std::int32_t days, bool israel,
                        const char* festival, const char* intermediate) {
    // The diaspora's extra day goes on the end: Pesach, 7 days from the 15th, lasts to the 21st in
    // Israel and to the 22nd elsewhere.
    const std::int32_t last = first + days - 1 + (israel ? 0 : 1);
    if (day < first || day > last) {
        return nullptr;
    }
    const std::int32_t festivalDays = israel ? 1 : 2;
    // For Pesach this picks the 15th and 21st in Israel, and the 15th, 16th, 21st and 22nd in the
    // diaspora. One-day Shavuos never gets past this test, as its festival days fill the whole
    // span.
    if (day < first + festivalDays || day == last || (!israel && day == last - 1)) {
        return festival;
    }
    return intermediate;
}

} // namespace

const char* HebrewMonthName(std::int32_t month, std::int32_t year) {
    static const char* const names[] = {"",      "Nisan",  "Iyar",    "Sivan",    "Tammuz",
                                        "Av",    "Elul",   "Tishrei", "Cheshvan", "Kislev",
                                        "Teves", "Shevat", "Adar",    "Adar II"};
    if (month < Nisan || month > AdarII) {
        return "";
    }
    // The table holds the common-year name, so only month 12 needs the year; month 13 is Adar II
    // whatever year is passed.
    if (month == Adar && IsHebrewLeapYear(year)) {
        return "Adar I";
    }
    return names[month];
}

std::string HebrewDateText(const HebrewDate& date) {
    return std::to_string(date.day) + " " + HebrewMonthName(date.month, date.year) + " " +
           std::to_string(date.year);
}

const char* PortionName(std::int32_t portion) {
    return IsPortion(portion) ? Portions[portion].name : "";
}

std::string ReadingName(std::int32_t entry) {
    // Pairs must be caught first, because PortionName gives empty text for every negative number.
    // NoPortion gets its empty name that way.
    if (IsPair(entry)) {
        return std::string(PortionName(-entry)) + " - " + PortionName(-entry + 1);
    }
    return PortionName(entry);
}

std::string ReadingVerses(std::int32_t entry) {
    if (!IsPortion(entry) && !IsPair(entry)) {
        return {};
    }
    // For a single portion both references are the same row. For a pair they are rows p and p + 1,
    // so -21 gives "Exodus 35:1-40:38". The book is taken from the first row only.
    const Portion& first = Portions[entry < 0 ? -entry : entry];
    const Portion& last = Portions[entry < 0 ? -entry + 1 : entry];
    std::string verses = std::string(BookNames[first.book]) + " " +
                         std::to_string(first.firstChapter) + ":" +
                         std::to_string(first.firstVerse) + "-";
    // The closing chapter is left out when it equals the opening one, as in "Deuteronomy 32:1-52"
    // for Ha-azinu.
    if (last.lastChapter != first.firstChapter) {
        verses += std::to_string(last.lastChapter) + ":";
    }
    return verses + std::to_string(last.lastVerse);
}

const char* FestivalName(const HebrewDate& date, bool israel) {
    const char* name = nullptr;
    if (date.month == Tishrei) {
        if (date.day == 1 || date.day == 2) {
            return "Rosh Hashanah";
        }
        if (date.day == 10) {
            return "Yom Kippur";
        }
        if (date.day == 22) {
            return israel ? "Shemini Atzeres - Simchas Torah" : "Shemini Atzeres";
        }
        // In Israel the 23rd drops through to the empty name, the 22nd having carried both
        // festivals.
        if (date.day == 23 && !israel) {
            return "Simchas Torah";
        }
        // Sukkos has its first day (two outside Israel) and then intermediate days to the 21st.
        if (date.day >= 15 && date.day <= 21) {
            // FestivalDay would not do here: it makes the last day of the span a festival day, but
            // the 21st is still an intermediate day.
            return date.day == 15 || (!israel && date.day == 16) ? "Sukkos" : "Chol Hamoed Sukkos";
        }
    } else if (date.month == Nisan) {
        name = FestivalDay(date.day, 15, 7, israel, "Pesach", "Chol Hamoed Pesach");
    } else if (date.month == Sivan) {
        name = FestivalDay(date.day, 6, 1, israel, "Shavuos", "Shavuos");
    }
    // FestivalDay answers null outside its span; callers get empty text instead.
    return name ? name : "";
}
