// Go > Year's Readings: the Saturdays of a Hebrew year, one row each, with the civil and Hebrew
// dates, the reading, the article the reader shows and what the other schedule reads where it
// differs. It opens on the current year with this week's row marked and focused; Left and Right
// go to the previous and next year.
#pragma once

#include "platform/system/types.h"
#include "state/font_choice.h"

constexpr WORD YearsReadingsTemplate = 130;

// The article of the row chosen with Enter or a double-click; 0 when the dialog was closed.
WORD ShowYearsReadings(HINSTANCE instance, HWND owner, const FontChoice& font);
