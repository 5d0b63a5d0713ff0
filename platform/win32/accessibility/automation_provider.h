// Inside the win32 backend only: the UI Automation provider of a client area exposed as a
// document, read from the same content, places and requests the program gives every screen
// reader (platform/accessibility/accessibility.h).
#pragma once

#include "platform/win32/accessibility/automation_interfaces.h"

// The answer to WM_GETOBJECT with UI Automation's root object id; 0 for any other request.
win::LRESULT AnswerAutomationRequest(win::HWND window, win::WPARAM wParam, win::LPARAM lParam);

// The window's provider, with a reference for the caller; none for a window not exposed as a
// document. Clients in the program's own process (its tests) call it directly.
automation::ElementProvider* DocumentProvider(win::HWND window);

// The window was painted again: listeners hear of a changed text or selection.
void TellAutomationChanges(win::HWND window, const AccessibleContent& before,
                           const AccessibleContent& now);

// Tests hear the events a provider raises in place of the system; none gives them back to it.
void SetAutomationEventTestHook(void (*hear)(automation::ElementProvider* provider, int event));

// The window is going: its provider answers nothing more.
void ForgetAutomationProvider(win::HWND window);
