// How far the main window's scroll-bar requests and wheel turns move the main view, in rows;
// positive amounts move toward the end of the article.
#pragma once

#include "platform/system/types.h"

struct ReaderView;

// WM_VSCROLL's wParam: the request code in the low word, the thumb position (signed) in the high
// word. 0 for requests that move nothing (SB_ENDSCROLL among them) and without a view.
int ScrollBarAmount(WPARAM wParam, const ReaderView* view);

// WM_MOUSEWHEEL's wParam: the signed delta in the high word, 120 a notch; a turn away from the
// reader scrolls back. Parts of a notch move nothing.
int WheelAmount(WPARAM wParam);
