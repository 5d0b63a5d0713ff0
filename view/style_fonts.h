// The fonts a view makes for its styles, kept in its font cache for the view's life.
#pragma once

#include "view/reader_view.h"

// Makes the font for a request from the view's font choice; none when it cannot be made.
HFONT CreateStyleFont(ReaderView* view, FontRequest request);

// Remakes the font of every cache entry from the view's current font choice.
void RemakeStyleFonts(ReaderView* view);

// Releases every cached font and cache entry.
void ReleaseStyleFonts(ReaderView* view);
