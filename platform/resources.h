// Resources built into the program: menus, accelerator tables, icons, cursors, by number.
#pragma once

#include "platform/types.h"

// A resource number carried in a name pointer, as the resource calls take it.
inline const WCHAR* MAKEINTRESOURCEW(WORD id) {
    return reinterpret_cast<const WCHAR*>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(const WCHAR* name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

HICON LoadIconW(HINSTANCE instance, const WCHAR* name); // none for a missing icon

inline const WCHAR* const IDC_ARROW = MAKEINTRESOURCEW(32512);
inline const WCHAR* const IDC_HAND = MAKEINTRESOURCEW(32649);
HCURSOR LoadCursorW(HINSTANCE instance, const WCHAR* name); // the system cursors (instance none)
