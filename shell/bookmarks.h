// The Bookmark command.
#pragma once

// Marks the article, or removes the mark after asking (unless the reader answered Cancel before
// in this run: Cancel removes and stops the question).
void ToggleBookmark(int bookmarked);
