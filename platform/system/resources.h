// Resources built into the program: menus, accelerator tables, icons, cursors, by number.
#pragma once

#include "platform/system/types.h"

HICON LoadIconW(HINSTANCE instance, const WCHAR* name); // none for a missing icon

inline const WCHAR* const IDC_ARROW = MAKEINTRESOURCEW(32512);
inline const WCHAR* const IDC_HAND = MAKEINTRESOURCEW(32649);
HCURSOR LoadCursorW(HINSTANCE instance, const WCHAR* name); // the system cursors (instance none)
