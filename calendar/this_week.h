// This week's article, and the one operation that changes the current article.
#pragma once

#include "calendar/dates.h"
#include "platform/system/types.h"

// Makes `article` (1-60) current and pinned; 0 asks for this week's article, which replaces a
// pinned one only when `force` is set (the "This Week" command) and unpins it. The reading
// position is kept only when the current article stays the same.
void SetCurrentArticle(WORD article, bool force);

// The article for the Saturday on or after `today`, in the schedule IsIsraelSchedule chooses.
WORD ThisWeeksArticle(DayNumber today);

// True when the reader chose Israel's schedule, or chose none and the time zone is Israel's.
bool IsIsraelSchedule();
