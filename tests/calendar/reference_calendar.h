// A second, independent account of the calendar for the tests: the Hebrew new year from the
// molad counted in parts since the epoch (as Reingold and Dershowitz state it), civil dates from
// the month formula, and the weekly readings derived from the rules of the reading cycle rather
// than from tables of year kinds.
#pragma once

#include <cstdint>

namespace reference {

std::int32_t FixedFromGregorian(std::int32_t year, std::int32_t month, std::int32_t day);
std::int32_t HebrewNewYear(std::int32_t hebrewYear); // 1 Tishrei, on the same day count

// The reading of a Saturday as a portion, or -p for portions p and p + 1 read together. A
// festival Saturday gives the next reading, and V'zos Habrucho (53) when that is Beraishis.
std::int32_t ReadingForSaturday(std::int32_t saturday, bool israel);

} // namespace reference
