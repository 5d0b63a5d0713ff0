/*
 * Holds the reading schedules as constant tables and turns a schedule entry into an article
 * number. A kind of year selects a slot of ScheduleTable, the slot points to a schedule, and the
 * week's entry goes to ArticleForPortion. A pair takes one Saturday, so the entry after -p is p +
 * 2, as in -21, 23. Each schedule ends with 50 or 50+51 before its padding, so a search forward
 * from a festival Saturday finds a portion inside the year. The schedules also join up: after a
 * year ending with 50 the next starts at 51, after 50+51 at 52.
 */
#include "calendar/schedule.h"

namespace {

// The fifteen kinds of reading year. In the comments, a-b is portions a to b on successive
// Saturdays, a+b a pair read together and "-" a festival Saturday.

// 50 Saturdays: 51, 52, -, 0-20, 21+22, 23, 24, -, 25, 26+27, 28+29, 30, 31+32, 33-40, 41+42,
// 43-49, 50+51
constexpr PortionSchedule ScheduleA = {51, 52, -1,  0,   1,   2,  3,   4,  5,  6,  7,  8,   9,
                                       10, 11, 12,  13,  14,  15, 16,  17, 18, 19, 20, -21, 23,
                                       24, -1, 25,  -26, -28, 30, -31, 33, 34, 35, 36, 37,  38,
                                       39, 40, -41, 43,  44,  45, 46,  47, 48, 49, -50};
// 50 Saturdays: 51, 52, -, 0-20, 21+22, 23, 24, -, 25, 26+27, 28+29, 30, 31+32, 33, -, 34-37,
// 38+39, 40, 41+42, 43-49, 50+51
constexpr PortionSchedule ScheduleB = {51,  52, -1,  0,   1,   2,  3,   4,  5,  6,  7,  8,   9,
                                       10,  11, 12,  13,  14,  15, 16,  17, 18, 19, 20, -21, 23,
                                       24,  -1, 25,  -26, -28, 30, -31, 33, -1, 34, 35, 36,  37,
                                       -38, 40, -41, 43,  44,  45, 46,  47, 48, 49, -50};
// 51 Saturdays: 52, -, -, 0-20, 21+22, 23, 24, -, -, 25, 26+27, 28+29, 30, 31+32, 33-40, 41+42,
// 43-50
constexpr PortionSchedule ScheduleC = {52, -1, -1, 0,   1,   2,   3,  4,   5,  6,  7,  8,   9,
                                       10, 11, 12, 13,  14,  15,  16, 17,  18, 19, 20, -21, 23,
                                       24, -1, -1, 25,  -26, -28, 30, -31, 33, 34, 35, 36,  37,
                                       38, 39, 40, -41, 43,  44,  45, 46,  47, 48, 49, 50};
// 51 Saturdays: 52, -, -, 0-20, 21+22, 23, 24, -, 25, 26+27, 28+29, 30-40, 41+42, 43-50
constexpr PortionSchedule ScheduleD = {52, -1, -1, 0,   1,   2,  3,  4,  5,  6,  7,  8,   9,
                                       10, 11, 12, 13,  14,  15, 16, 17, 18, 19, 20, -21, 23,
                                       24, -1, 25, -26, -28, 30, 31, 32, 33, 34, 35, 36,  37,
                                       38, 39, 40, -41, 43,  44, 45, 46, 47, 48, 49, 50};
// 51 Saturdays: 52, -, -, 0-24, -, 25, 26+27, 28+29, 30, 31+32, 33-40, 41+42, 43-50
constexpr PortionSchedule ScheduleE = {52, -1, -1, 0,   1,   2,   3,  4,   5,  6,  7,  8,  9,
                                       10, 11, 12, 13,  14,  15,  16, 17,  18, 19, 20, 21, 22,
                                       23, 24, -1, 25,  -26, -28, 30, -31, 33, 34, 35, 36, 37,
                                       38, 39, 40, -41, 43,  44,  45, 46,  47, 48, 49, 50};
// 51 Saturdays: -, 52, -, -, 0-20, 21+22, 23, 24, -, 25, 26+27, 28+29, 30, 31+32, 33-40, 41+42,
// 43-50
constexpr PortionSchedule ScheduleF = {-1, 52, -1, -1,  0,   1,   2,  3,   4,  5,  6,  7,  8,
                                       9,  10, 11, 12,  13,  14,  15, 16,  17, 18, 19, 20, -21,
                                       23, 24, -1, 25,  -26, -28, 30, -31, 33, 34, 35, 36, 37,
                                       38, 39, 40, -41, 43,  44,  45, 46,  47, 48, 49, 50};
// 51 Saturdays: -, 52, -, -, 0-20, 21+22, 23, 24, -, 25, 26+27, 28+29, 30, 31+32, 33-40, 41+42,
// 43-49, 50+51
constexpr PortionSchedule ScheduleG = {-1, 52, -1, -1,  0,   1,   2,  3,   4,  5,  6,  7,  8,
                                       9,  10, 11, 12,  13,  14,  15, 16,  17, 18, 19, 20, -21,
                                       23, 24, -1, 25,  -26, -28, 30, -31, 33, 34, 35, 36, 37,
                                       38, 39, 40, -41, 43,  44,  45, 46,  47, 48, 49, -50};
// 54 Saturdays: 51, 52, -, 0-27, -, 28-33, -, 34-37, 38+39, 40, 41+42, 43-49, 50+51
constexpr PortionSchedule ScheduleH = {51, 52,  -1, 0,   1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12,  13, 14,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26,  27, -1,  28, 29, 30, 31, 32, 33, -1, 34, 35, 36,
                                       37, -38, 40, -41, 43, 44, 45, 46, 47, 48, 49, -50};
// 54 Saturdays: 51, 52, -, 0-27, -, 28-40, 41+42, 43-49, 50+51
constexpr PortionSchedule ScheduleI = {51, 52, -1, 0,   1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, -1,  28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, -41, 43, 44, 45, 46, 47, 48, 49, -50};
// 55 Saturdays: 51, 52, -, 0-27, -, -, 28-40, 41+42, 43-50
constexpr PortionSchedule ScheduleJ = {51, 52, -1, 0,  1,   2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15,  16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, -1, -1,  28, 29, 30, 31, 32, 33, 34, 35, 36,
                                       37, 38, 39, 40, -41, 43, 44, 45, 46, 47, 48, 49, 50};
// 55 Saturdays: 51, 52, -, 0-27, -, 28-50
constexpr PortionSchedule ScheduleK = {51, 52, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, -1, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// 55 Saturdays: 52, -, -, 0-28, -, 29-50
constexpr PortionSchedule ScheduleL = {52, -1, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, 28, -1, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// 55 Saturdays: 52, -, -, 0-28, -, 29-49, 50+51
constexpr PortionSchedule ScheduleM = {52, -1, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, 28, -1, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, -50};
// 55 Saturdays: -, 52, -, -, 0-27, -, 28-40, 41+42, 43-49, 50+51
constexpr PortionSchedule ScheduleN = {-1, 52, -1, -1, 0,   1,  2,  3,  4,  5,  6,  7,  8,  9,
                                       10, 11, 12, 13, 14,  15, 16, 17, 18, 19, 20, 21, 22, 23,
                                       24, 25, 26, 27, -1,  28, 29, 30, 31, 32, 33, 34, 35, 36,
                                       37, 38, 39, 40, -41, 43, 44, 45, 46, 47, 48, 49, -50};
// 55 Saturdays: -, 52, -, -, 0-27, -, 28-33, -, 34-37, 38+39, 40, 41+42, 43-49, 50+51
constexpr PortionSchedule ScheduleO = {-1, 52, -1,  -1, 0,   1,  2,  3,  4,  5,  6,  7,  8,  9,
                                       10, 11, 12,  13, 14,  15, 16, 17, 18, 19, 20, 21, 22, 23,
                                       24, 25, 26,  27, -1,  28, 29, 30, 31, 32, 33, -1, 34, 35,
                                       36, 37, -38, 40, -41, 43, 44, 45, 46, 47, 48, 49, -50};

} // namespace

// Entries go in twos, diaspora before Israel, in the order ScheduleSlot computes. A regular common
// year starting on Thursday has w = 2 and length class 1, so it uses slots 2 * (3 * 2 + 1) = 14
// and 15, ScheduleC and ScheduleD; leap years begin at slot 24. The null entries must stay, since
// they hold the later slots at their index. Different schedules for one year can fall back into
// step: ScheduleB has a festival Saturday after portion 33 that ScheduleA lacks, and by reading
// 38+39 together it reaches portion 40 in the same week.
const PortionSchedule* const ScheduleTable[ScheduleSlotCount] = {
    // common years: Monday, Tuesday, Thursday, Saturday; deficient, regular, complete
    &ScheduleA,
    &ScheduleA,
    nullptr,
    nullptr,
    &ScheduleB,
    &ScheduleA,
    nullptr,
    nullptr,
    &ScheduleB,
    &ScheduleA,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &ScheduleC,
    &ScheduleD,
    &ScheduleE,
    &ScheduleE,
    &ScheduleF,
    &ScheduleF,
    nullptr,
    nullptr,
    &ScheduleG,
    &ScheduleG,
    // leap years, in the same order
    &ScheduleH,
    &ScheduleI,
    nullptr,
    nullptr,
    &ScheduleJ,
    &ScheduleK,
    nullptr,
    nullptr,
    &ScheduleJ,
    &ScheduleK,
    nullptr,
    nullptr,
    &ScheduleL,
    &ScheduleL,
    nullptr,
    nullptr,
    &ScheduleM,
    &ScheduleM,
    &ScheduleN,
    &ScheduleN,
    nullptr,
    nullptr,
    &ScheduleO,
    &ScheduleN,
};

// Indexed by portion for 0 to 53, then by CombinedArticleBase + k for the pair at
// CombinedPortions[k]. A combined article is mostly numbered right after the two single ones:
// portions 21 and 22 have articles 22 and 23, and the pair has 24, which is why the single numbers
// skip 24. Portions 41 and 42 are the exception, as both of them and their pair share article 47.
// Portion 53 is in no schedule, but its entry is needed because PortionForSaturday can return it.
const BYTE PortionArticleMap[61] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, // Beraishis to Bshalach
    17, 18, 19, 20, 21, 22, 23,                                     // Yisro to Pekudei
    25, 26, 27, 28, 29, 31, 32, 34, 35, 36,                         // Vayikra to Bechukosai
    38, 39, 40, 41, 42, 43, 44, 46, 47, 47,                         // Bamidbar to Masai
    48, 49, 50, 51, 52, 53, 54, 55, 56, 58, 59,                     // Devarim to V'zos Habrucho
    24, 30, 33, 37, 45, 47, 57,                                     // the combined readings
};

// The position of a pair here picks its article, so this order and that of the last seven entries
// of PortionArticleMap must change together. Every pair used in a schedule has to be listed.
// Neither 0 nor 1 can stand for a pair: 0 ends the list, and -1 in a schedule already means
// NoPortion.
const std::int32_t CombinedPortions[8] = {21, 26, 28, 31, 38, 41, 50, 0};

// The sign alone tells a single portion from a pair, so portion 0 counts as a single one.
WORD ArticleForPortion(std::int32_t portion) {
    if (portion >= 0) {
        // There is no range check before this lookup: the caller must pass at most LastPortion,
        // because the entries from 54 on belong to the pairs.
        return PortionArticleMap[portion];
    }
    // The search stops at the closing 0 and gives the index of the pair. For -38 it matches at k =
    // 4, and PortionArticleMap[54 + 4] is article 45.
    for (int k = 0; CombinedPortions[k] != 0; ++k) {
        if (CombinedPortions[k] == -portion) {
            return PortionArticleMap[CombinedArticleBase + k];
        }
    }
    // NoPortion also ends here, as 1 is not in the list. SetCurrentArticle replaces a 0 with
    // article 1.
    return 0;
}
