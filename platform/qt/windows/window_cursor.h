// Inside the platform layer only: a widget asks its window which pointer to show over it.
#pragma once

#include "platform/system/types.h"

class QWidget;

// Sends the window WM_SETCURSOR and shows what it chose over the widget (the arrow if nothing).
void AskWindowForCursor(HWND window, QWidget* widget);
