// The keyboard focus of the index list: one shown run at a time (a record broken over several
// lines is one line to the reader). It is kept as the run's place among all runs, which a new
// layout for another width does not change.
#pragma once

#include "index/index_view.h"

// The first line of the focused run; none while the list has no lines.
IndexLine* FocusedLine(IndexView* view);
void FocusLine(IndexView* view, const IndexLine* line); // the run the line belongs to

// The first shown entry of the article from the top: its line in the Bookmarks group when that
// lists it. The focus stays where it is when no shown entry has the article.
void FocusArticle(IndexView* view, WORD article);
// By that many shown runs up (negative) or down, stopping at the first and the last.
bool MoveFocus(IndexView* view, int runs); // true when the focus moved
bool FocusEnclosingHeader(IndexView* view);
// The next shown entry after the focus, round to the top, whose text starts with the letter (a
// capital letter or a digit, as virtual keys give them).
bool FocusEntryStartingWith(IndexView* view, WORD letter);
// Scrolls just so far that the whole focused run is on screen.
bool ScrollFocusIntoView(IndexView* view); // true when ScrollPos changed
