// Bookmarks: the list of marked articles in the order they were marked, its stored form (the
// little-endian article numbers and a 0, in "Bookmarks"), and the "Bookmarks" group that the index
// dialog lists first.
#pragma once

#include "platform/types.h"

#include <cstddef>

void LoadBookmarks();
void SaveBookmarks();
void FreeBookmarks();

// 1 when the current article is in the list, else 0.
int IsBookmarked();
void AddBookmark();    // the current article, unless it is there; silently nothing without memory
void RemoveBookmark(); // the current article
// The Bookmark command: marks the article, or removes the mark after asking (unless the reader
// answered Cancel before in this run: Cancel removes and stops the question).
void ToggleBookmark(int bookmarked);

// The text the index dialog lists: the "Bookmarks" group in front of the stored index when there
// are bookmarks and memory for it, else the stored index itself. The result is the caller's; the
// stored index is consumed when a joined text is made.
BYTE* BuildIndexText(BYTE* storedIndex);
BYTE* MakeBookmarksGroup(const BYTE* storedIndex); // none without memory
// The byte size of the group without its end record; writes the records when out is given.
std::size_t BuildBookmarksGroup(const BYTE* storedIndex, BYTE* out);
// One text with the records of first and then of second; both are consumed. Without memory, or
// when the two would pass IndexTextLimit, second alone.
BYTE* JoinIndexTexts(BYTE* first, BYTE* second);
