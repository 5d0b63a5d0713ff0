// The "Bookmarks" group that the index dialog lists first: one entry for each bookmarked article,
// made from the stored index's own entries.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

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
