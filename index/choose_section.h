// The "Choose Section" dialog: the index as collapsible groups, each article an entry.
#pragma once

#include "platform/system/types.h"
#include "state/font_choice.h"

constexpr WORD IndexDialogTemplate = 118;

// 0 when cancelled, the current article when confirmed with Enter, else the clicked entry's.
WORD ChooseSection(HINSTANCE instance, HWND owner, WORD current, const FontChoice& font);
