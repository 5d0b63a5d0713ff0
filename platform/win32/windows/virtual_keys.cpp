/*
 * Asks the system for a key's state and returns it unchanged.
 */
#include "platform/windows/virtual_keys.h"
#include "platform/win32/windows_api.h"

short GetKeyState(int virtualKey) {
    return win::GetKeyState(virtualKey);
}
