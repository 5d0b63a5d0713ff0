// Inside the win32 backend only: the fonts, brushes, pens and bitmaps the program made, counted
// while they live, and released late when they were deleted while still selected somewhere.
#pragma once

#include "platform/drawing/surface.h"
#include "platform/win32/windows_api.h"

enum class GdiKind { Font, Brush, Pen, Bitmap };

HGDIOBJ NoteCreated(win::HGDIOBJ object, GdiKind kind); // gives it in our type; none stays none
int LiveCount(GdiKind kind);
BOOL DeleteProgramObject(HGDIOBJ object);
// After a surface let go of an object: release it now if it was deleted while selected.
void NoteDeselected(win::HGDIOBJ object);
// Puts the stock objects into the surface so that the program's objects are free again.
void DeselectAll(win::HDC surface);
