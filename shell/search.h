// Searching all the articles for the reader's search text, and the Search dialog that sets it.
#pragma once

#include "platform/system/types.h"

// Looks for the next match: on in the current article from just after the match shown, then in
// the following articles (60 wraps to 1), then in the current article from its start. A match in
// another article makes it current and pinned. The match's line comes to the top, the match is
// highlighted and the location banner drawn: 1. Otherwise "Not Found!" is shown, owned by
// `owner`, and nothing changes: 0. An empty search text does nothing and gives 0.
int RunSearch(HWND owner);

// The same search backwards: the last match before the one shown in the current article (any
// match in it when none is shown), then the last match of each preceding article (1 wraps to
// 60), then the current article's last match.
int RunSearchBackwards(HWND owner);

// The Search dialog (template 115), owned by the main window: it stores the text and Match Case
// and searches when the text is not empty.
void OpenSearchDialog(HWND owner);
