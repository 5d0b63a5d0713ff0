// Menus: the menu bar of a top-level window, built from a menu resource.
#pragma once

#include "platform/system/types.h"

constexpr UINT MF_BYCOMMAND = 0x00000000;
constexpr UINT MIIM_STATE = 0x00000001;
constexpr UINT MFS_UNCHECKED = 0x00000000;
constexpr UINT MFS_CHECKED = 0x00000008;
constexpr UINT MFS_ENABLED = 0x00000000;
constexpr UINT MFS_GRAYED = 0x00000003; // shown greyed, and cannot be chosen

struct MENUITEMINFOW {
    UINT cbSize; // 44 in the layout this program was designed around; any size is accepted
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    std::uintptr_t dwItemData;
    WCHAR* dwTypeData;
    UINT cch;
};

HMENU GetMenu(HWND window);
// Sets the state of the item found by identifier (byPosition FALSE) anywhere in the menu.
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// Removes the item found by identifier (flags MF_BYCOMMAND) anywhere in the menu; FALSE if none.
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Makes the items found by identifier from `first` to `last` a group of choices shown with radio
// marks: `check` is checked and the others are cleared. FALSE when `check` is not found.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The state (its MFS_CHECKED and MFS_GRAYED bits) of the item found by identifier; 0xFFFFFFFF if
// none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
