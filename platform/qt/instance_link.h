// Inside the platform layer only: the link between the running instance and a later start of the
// program by the same user, over a local socket in the user's private runtime folder. The first
// process to find no window takes a lock and answers later ones; they see its windows as remote
// handles that only SendMessageW, GetParent and SetForegroundWindow act on.
#pragma once

#include "platform/types.h"

#include <QString>

LRESULT SendRemoteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND RemoteParent(HWND window);

// The folder the socket and its lock live in: $XDG_RUNTIME_DIR, or a folder of our own in the
// temporary folder that only this user can enter. Empty when neither can be had safely.
QString InstanceRuntimeFolder();
