// The message queue of the one user-interface thread and the loop that empties it.
#pragma once

#include "platform/system/types.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// Waits for the next message of the thread (posted messages and input first, then WM_QUIT, then
// WM_PAINT for a window waiting to be painted). Gives 0 for WM_QUIT, -1 without an application
// object to wait on, otherwise a positive value. Only the whole-thread form (no window filter,
// no message range) is supported.
BOOL GetMessageW(MSG* message, HWND window, UINT firstMessage, UINT lastMessage);
BOOL TranslateMessage(const MSG* message); // F1 pressed: WM_HELP follows
LRESULT DispatchMessageW(const MSG* message);
void PostQuitMessage(int exitCode);
