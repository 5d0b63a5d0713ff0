// Inside the win32 backend only: the program's window procedures behind the system's. The system
// calls one procedure of ours with its own calling convention, and that one finds the program's
// procedure for the window: the one a subclass put in, else its class's.
#pragma once

#include "platform/win32/windows_api.h"
#include "platform/windows/window.h"

win::LRESULT CALLBACK ProgramWindowProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                        win::LPARAM lParam);

void SetClassProcedure(win::ATOM atom, WNDPROC procedure);

// The procedure the program sees for the window: its own, or the system's (a control's) in our
// type, which only CallWindowProcW takes back.
WNDPROC CurrentProcedure(win::HWND window);
// Installs a procedure of either kind and gives the one it replaces.
WNDPROC ReplaceProcedure(win::HWND window, WNDPROC procedure);
LRESULT CallProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
