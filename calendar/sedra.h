// The portion read on a given Saturday, and the article written for it.
#pragma once

#include "calendar/dates.h"
#include "calendar/schedule.h"
#include "platform/system/types.h"

constexpr DWORD IsraelScheduleBit = 0x200;

// The working record of one lookup: which schedule the year follows and where its first
// Saturday falls.
struct PortionYear {
    DWORD Options;           // IsraelScheduleBit selects the Israel schedule
    const char* ProgramName; // named in the internal-error report
    const PortionSchedule* Schedule;
    DayNumber FirstSaturday; // the first Saturday on or after 1 Tishrei
};

// Sets up a record for the diaspora or the Israel schedule.
PortionYear StartPortionYear(bool israel);

// Chooses the schedule and first Saturday of the Hebrew year. A kind of year for which there is
// no schedule is an internal error that ends the program.
void PreparePortionYear(PortionYear* record, std::int32_t hebrewYear);

// The slot of ScheduleTable that the Hebrew year uses.
int ScheduleSlot(std::int32_t hebrewYear, bool israel);

// The portion of a Saturday of the record's year. A festival Saturday shows the next portion
// read; when that is Beraishis, it shows V'zos Habrucho, read on the festival that ends the cycle.
std::int32_t PortionForSaturday(const PortionYear* record, DayNumber saturday);

// The article for a Saturday, with the schedule of the Hebrew year in which it falls.
WORD ArticleForSaturday(DayNumber saturday, bool israel);

// Writes the internal-error report to standard error and ends the process with status 1.
[[noreturn]] void ReportImproperYearType(const PortionYear* record);
