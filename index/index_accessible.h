// The index list as a screen reader reads it.
#pragma once

#include "index/index_view.h"
#include "platform/accessibility/accessibility.h"

// One entry a line for every record the list shows (a record broken over several lines is one
// entry), each with where it is drawn and, for a group, whether it is open, and the caret on the
// entry that has the keyboard focus.
void IndexListContent(IndexView* view, AccessibleContent* content);

// The first line of the shown record that is entry number `entry` there, or none.
IndexLine* ShownRunAt(IndexView* view, int entry);
