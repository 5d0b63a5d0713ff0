// Inside the platform layer only: where DrawTextW puts its one line in the rectangle.
#pragma once

#include "platform/drawing/surface.h"

// The top left corner of the line's cell, for a line of that extent and height.
POINT SingleLineOrigin(const RECT& rect, UINT format, int extent, int height);
