// Drawing the index list and finding what a click at a point of it means.
#pragma once

#include "index/index_view.h"

#include <climits>

// What HitTestIndex gives for a click in the list below its last whole line.
constexpr int IndexBelowList = INT_MIN;

void PaintIndex(IndexView* view, bool clear);
void DrawMarker(IndexView* view, const IndexLine& line, int y);

// The article of a clicked entry (> 0); a toggled group's negative number, after repainting, or
// IndexBelowList (< 0); 0 for a click that means nothing.
int HitTestIndex(IndexView* view, int x, int y);
