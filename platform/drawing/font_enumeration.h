// The typefaces the system has, one report for each.
#pragma once

#include "platform/drawing/surface.h"

constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

// Gets each typeface's description (only lfFaceName and lfHeight filled in), its metrics and its
// kind; gives nonzero to go on, 0 to stop.
using FONTENUMPROCW = int (*)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType,
                              LPARAM data);

// Without a face name, reports every typeface once, in the system's order; with one, only that
// face when the system has it. Gives the last value the procedure gave, or 1 when it was never
// called.
int EnumFontsW(HDC surface, const WCHAR* faceName, FONTENUMPROCW procedure, LPARAM data);
