// Edit boxes in dialogs: one line (ES_AUTOHSCROLL scrolls it sideways) or, with ES_MULTILINE,
// several. The box's text is the window's text (GetWindowTextW, SetWindowTextW) and follows
// what the reader types.
#pragma once

#include "platform/windows/window.h"

// wParam the first character, lParam the end (-1: the end of the text); 0 to -1 selects all,
// a first character of -1 selects nothing.
constexpr UINT EM_SETSEL = 0x00B1;
// wParam the most characters the reader can type (0: no limit of ours). Text already there or
// set with SetWindowTextW is cut to it.
constexpr UINT EM_LIMITTEXT = 0x00C5;
