/*
 * Passes the message loop's calls on to the system, which reads and fills our MSG records in place
 * through a cast.
 */
#include "platform/windows/message_loop.h"
#include "platform/win32/windows_api.h"

#include <cstddef>

// The pt field is declared last in our MSG, so an equal offset shows that the fields before it
// take the same room.
static_assert(offsetof(MSG, pt) == offsetof(win::MSG, pt));

static win::MSG* Real(MSG* message) {
    return reinterpret_cast<win::MSG*>(message);
}
static const win::MSG* Real(const MSG* message) {
    return reinterpret_cast<const win::MSG*>(message);
}

BOOL GetMessageW(MSG* message, HWND window, UINT firstMessage, UINT lastMessage) {
    return win::GetMessageW(Real(message), Real(window), firstMessage, lastMessage);
}

BOOL TranslateMessage(const MSG* message) {
    return win::TranslateMessage(Real(message));
}

LRESULT DispatchMessageW(const MSG* message) {
    return win::DispatchMessageW(Real(message));
}

void PostQuitMessage(int exitCode) {
    win::PostQuitMessage(exitCode);
}
