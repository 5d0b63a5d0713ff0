// The fonts a view makes for its styles, kept in its font cache for the view's life.
#pragma once

#include "view/reader_view.h"

// The size in points a view shows when the font choice names none: the platform's default
// height, made a size in points so that it follows the surface's resolution (a font is made before
// it is selected, and a height of 0 cannot tell a screen of 96 dots per inch from a printer of
// 600).
constexpr int DefaultFontPoints = 12;

// Makes the font for a request from the view's font choice; none when it cannot be made.
HFONT CreateStyleFont(ReaderView* view, FontRequest request);

// Remakes the font of every cache entry from the view's current font choice.
void RemakeStyleFonts(ReaderView* view);

// Releases every cached font and cache entry.
void ReleaseStyleFonts(ReaderView* view);
