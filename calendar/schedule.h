// The yearly reading schedules of the weekly portions and the article written for each reading.
#pragma once

#include "platform/system/types.h"

#include <array>
#include <cstdint>

// Portions 0-53 are the weekly portions in the order of the Torah. In a schedule, -p stands for
// portions p and p + 1 read together, and NoPortion for a Saturday on which a festival is read.
constexpr std::int32_t NoPortion = -1;
constexpr std::int32_t FirstPortion = 0; // Beraishis
constexpr std::int32_t LastPortion = 53; // V'zos Habrucho, read on the festival ending the cycle

// The portion of every Saturday of one kind of Hebrew year, from the first Saturday on or after
// 1 Tishrei to the last before the next 1 Tishrei, followed by zeros.
using PortionSchedule = std::array<std::int32_t, 56>;

// One slot per kind of year: 2 * (3 * (w + 4 * leap) + lengthClass) + israel, where w is the
// weekday of 1 Tishrei divided by 2 (Monday counting as 0) and lengthClass is 0, 1 or 2 for a
// deficient, regular or complete year. Kinds the calendar never produces have no schedule.
constexpr int ScheduleSlotCount = 48;
extern const PortionSchedule* const ScheduleTable[ScheduleSlotCount];

// Articles for portions 0-53 read alone, then for the combined readings in the order of
// CombinedPortions.
constexpr int CombinedArticleBase = 54;
extern const BYTE PortionArticleMap[61];

// The first portion of each pair that is read together in some years, ended by 0.
extern const std::int32_t CombinedPortions[8];

// The article for a schedule entry (a portion, or a pair as -p); 0 for a pair that has none.
WORD ArticleForPortion(std::int32_t portion);
