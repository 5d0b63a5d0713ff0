// Inside the win32 backend: the program's 96-dots-per-inch art drawn again for a finer screen.
#pragma once

#include "platform/win32/windows_api.h"

// A new bitmap of `width` x `height` holding `picture` stretched, neighbouring pixels blended so
// that a factor like 1.5 keeps its lines even; none when the system cannot make it.
win::HBITMAP StretchedBitmap(win::HBITMAP picture, int width, int height);
