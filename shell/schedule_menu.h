// Go > Schedule: Israel's, the diaspora's, or as the time zone says; the radio mark follows the
// stored choice.
#pragma once

#include "calendar/schedule_choice.h"
#include "platform/system/types.h"

void UpdateScheduleCheck(HWND window);

// Stores the choice and, unless the reader pinned an article, shows this week's article by the
// schedule now in force.
void ChooseSchedule(HWND window, ScheduleChoice choice);
