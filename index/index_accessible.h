// The index list as a screen reader reads it.
#pragma once

#include "index/index_view.h"
#include "platform/accessibility.h"

// One entry a line for every record the list shows (a record broken over several lines is one
// entry), with the caret on the entry that has the keyboard focus.
void IndexListContent(IndexView* view, AccessibleContent* content);
