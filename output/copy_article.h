// Copy and Append: the whole current article as plain text on the clipboard.
#pragma once

struct ReaderView;

// Replaces the clipboard's contents with the view's article, or with append puts the clipboard's
// text followed by the article back on it; while a passage is selected, only the passage. Does
// nothing without a view or an article. When the program holding the clipboard does not answer,
// the article alone is placed and a message box says so.
void CopyArticleText(ReaderView* view, bool append);

// Offers the selected passage as the desktop's primary selection; nothing without one.
void OfferSelectionAsPrimary(const ReaderView* view);
