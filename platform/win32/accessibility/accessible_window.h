// Inside the win32 backend only: the answer to a screen reader's WM_GETOBJECT for a window whose
// client area the program exposed; 0 when the system's own answer will do.
#pragma once

#include "platform/win32/windows_api.h"

win::LRESULT AnswerAccessibleObjectRequest(win::HWND window, win::WPARAM wParam,
                                           win::LPARAM lParam);

// The window is going: nothing of its exposure stays for a later window of the same handle.
void ForgetAccessibleWindow(win::HWND window);
