// File > Export Readings: this Hebrew year's readings, in the schedule in force, saved as an
// iCalendar file where the reader chooses.
#pragma once

#include "platform/system/types.h"

// Nothing happens when the reader cancels; a file that cannot be written, or a clock outside the
// calendar's years, is reported in a box, and whatever was in the file's place stays as it was.
void ExportReadings(HWND owner);
