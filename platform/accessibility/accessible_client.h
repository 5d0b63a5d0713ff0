// Inside the platform layer only: the client area tells the accessibility support that it was
// painted, which is when the text a screen reader was given may have changed. Over Qt the support
// is installed once the application object exists, before the first window, so that every
// window's frame is read as the platform's own kind of window from its making on.
#pragma once

#include "platform/system/types.h"

void AccessibleClientPainted(HWND window);
void InstallAccessibleInterfaces();
