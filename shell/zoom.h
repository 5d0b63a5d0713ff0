// Larger Text, Smaller Text and Default Size: the reader's font size stepped through the sizes
// the font dialog offers.
#pragma once

#include "platform/system/types.h"

// The size one step larger (direction > 0) or smaller (< 0) than `size`, which need not be one of
// the offered sizes; "not chosen" (0) steps from 12. A size at either end of the offered ones, or
// beyond it, stays.
int StepFontSize(int size, int direction);

// Steps the main view's size, or with direction 0 goes back to "not chosen", and shows the
// article again from the text that was at the top.
void ZoomText(HWND window, int direction);
