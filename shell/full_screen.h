// Full Screen (F11): the main window over the whole screen without its frame, and back.
#pragma once

#include "platform/system/types.h"

void ToggleFullScreen(HWND window);

// Gives the window back as it was before it went full screen; nothing when it is not.
void LeaveFullScreen(HWND window);
