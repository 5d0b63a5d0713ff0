// Inside the platform layer only: a control's widget shown in a font object's face and size.
#pragma once

#include "platform/system/types.h"

class QWidget;

// A cell height (positive lfHeight) is taken as the pixel size, a character height (negative)
// as its size; 0 or no font gives the dialog's own font back.
void ShowInFont(QWidget* widget, HFONT font);
