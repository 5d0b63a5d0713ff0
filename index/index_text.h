// The text the index dialog lists: the stored index, with the reader's Bookmarks group in front.
#pragma once

#include "platform/system/types.h"

BYTE* LoadIndexText(); // the caller owns it; none when the index cannot be had
