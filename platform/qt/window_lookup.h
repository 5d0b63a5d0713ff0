// Inside the platform layer only: the widget that stands for a window handle.
#pragma once

#include "platform/types.h"

class QWidget;

QWidget* WidgetForWindow(HWND window); // none for none or a window that is gone
