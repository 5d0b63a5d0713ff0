/*
 * Forwards menu calls to the system with handles converted; only the item record is rebuilt field
 * by field, because its layout differs.
 */
#include "platform/bars/menu.h"
#include "platform/win32/windows_api.h"

HMENU GetMenu(HWND window) {
    return FromReal<HMENU>(win::GetMenu(Real(window)));
}

// Our record is the system's older, shorter one; the system gets its own at its current size.
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    if (!info) {
        return FALSE;
    }
    // Zeroed first, so hbmpItem, which is not copied from info, stays null.
    win::MENUITEMINFOW real{};
    real.cbSize = sizeof real;
    real.fMask = info->fMask;
    real.fType = info->fType;
    real.fState = info->fState;
    real.wID = info->wID;
    real.hSubMenu = Real(info->hSubMenu);
    real.hbmpChecked = ToReal<win::HBITMAP>(info->hbmpChecked);
    real.hbmpUnchecked = ToReal<win::HBITMAP>(info->hbmpUnchecked);
    real.dwItemData = info->dwItemData;
    real.dwTypeData = Real(info->dwTypeData);
    real.cch = info->cch;
    return win::SetMenuItemInfoW(Real(menu), item, byPosition, &real);
}

// The flags decide whether item is a command id or a zero-based position.
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return win::DeleteMenu(Real(menu), item, flags);
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    return win::CheckMenuRadioItem(Real(menu), first, last, check, flags);
}

// A missing item yields -1, which as a UINT is 0xFFFFFFFF and has every flag bit set, so compare
// before testing bits.
UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    return win::GetMenuState(Real(menu), item, flags);
}
