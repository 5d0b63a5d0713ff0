// The check mark of the Bookmark item, the one menu item that ever changes.
#pragma once

#include "platform/system/types.h"

// Checks or clears the item found by identifier; gives whether it is now checked.
bool SetMenuCheck(HMENU menu, UINT item, bool checked);

// Checks the Bookmark item exactly while the current article is bookmarked.
void UpdateBookmarkCheck(HWND window);
