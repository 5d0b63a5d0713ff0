// Inside the platform layer only: what the test surfaces of every backend share, the metrics they
// give a font (see platform/drawing/test_surface.h) and the records they keep of a drawing.
#pragma once

#include "platform/drawing/test_surface.h"

TEXTMETRICW TestFontMetrics(const LOGFONTW& font, int descentDivisor);
int TestFontAdvance(const LOGFONTW& font); // every character's

SurfaceDrawing TestDrawing(SurfaceDrawing::Kind kind, const RECT& rect);
// A text's record with its place, clip and font; the colours are the surface's to add.
SurfaceDrawing TestTextDrawing(const LOGFONTW& font, const WCHAR* text, int count, int x, int y,
                               const RECT* clip);
