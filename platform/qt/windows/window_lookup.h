// Inside the platform layer only: the widget that stands for a window handle.
#pragma once

#include "platform/system/types.h"

class QWidget;

QWidget* WidgetForWindow(HWND window); // none for none or a window that is gone

// The widget that stands for a window carries its handle in this property, so that a widget Qt
// hands over (the focus, the one under the mouse) leads back to its window.
constexpr const char* WindowProperty = "lumeraWindow";
