// Copy and Append: the whole current article as plain text on the clipboard.
#pragma once

struct ReaderView;

// Replaces the clipboard's contents with the view's article, or with append puts the clipboard's
// text followed by the article back on it. Does nothing without a view or an article.
void CopyArticleText(ReaderView* view, bool append);
