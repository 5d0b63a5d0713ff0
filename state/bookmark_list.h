// The bookmarks: the list of marked articles in the order they were marked, kept in AppSettings,
// and its stored form (the little-endian article numbers and a 0, in "Bookmarks").
#pragma once

#include "platform/system/types.h"

void LoadBookmarks();
void SaveBookmarks();
void FreeBookmarks();

// 1 when the current article is in the list, else 0.
int IsBookmarked();
void AddBookmark();    // the current article, unless it is there; silently nothing without memory
void RemoveBookmark(); // the current article
