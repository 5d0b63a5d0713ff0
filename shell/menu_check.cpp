/*
 * Sets the check mark of a menu item and reads it back for the caller.
 */
#include "shell/menu_check.h"
#include "platform/bars/menu.h"
#include "shell/commands.h"
#include "state/bookmark_list.h"

bool SetMenuCheck(HMENU menu, UINT item, bool checked) {
    MENUITEMINFOW info{};
    info.cbSize = 44;
    info.fMask = MIIM_STATE;
    info.fState = checked ? MFS_CHECKED : MFS_UNCHECKED;
    // FALSE makes the item an identifier, not a position.
    SetMenuItemInfoW(menu, item, FALSE, &info);
    return GetMenuState(menu, item, 0) == MFS_CHECKED;
}

void UpdateBookmarkCheck(HWND window) {
    SetMenuCheck(GetMenu(window), CommandBookmark, IsBookmarked());
}
