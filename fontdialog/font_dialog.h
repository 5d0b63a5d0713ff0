// The Choose Font dialog (template 105): the reader's typeface and size for the articles.
#pragma once

#include "platform/system/types.h"
#include "state/font_choice.h"

constexpr int FontDialogOk = 1;
constexpr int FontDialogCancel = 2;

// Edits the choice in place: FontDialogOk after OK (FontName and FontSize take what was selected
// in the lists), FontDialogCancel otherwise (they keep their values). A FontAsciiBase of 0
// becomes 97 either way.
int ChooseDisplayFont(HINSTANCE instance, HWND owner, FontChoice* choice);

// The sizes offered, in the order the size list shows them.
constexpr int StandardFontSizes[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72};
