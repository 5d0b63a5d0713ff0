// Keeping the main window's vertical scroll bar in step with the main view.
#pragma once

#include "platform/system/types.h"

// When the settings show a scroll bar, sets its range to 0..MaxScroll and its position to
// ScrollPos of the main view.
void UpdateScrollBar(HWND window);
