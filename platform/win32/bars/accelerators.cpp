/*
 * Passes accelerator loading and translation straight to the system, converting only the types.
 */
#include "platform/bars/accelerators.h"
#include "platform/win32/windows_api.h"
#include "platform/windows/message_loop.h"

HACCEL LoadAcceleratorsW(HINSTANCE instance, const WCHAR* tableName) {
    return FromReal<HACCEL>(win::LoadAcceleratorsW(Real(instance), Real(tableName)));
}

// The message is reinterpreted in place, not copied, so MSG must keep the layout of win::MSG.
BOOL TranslateAcceleratorW(HWND window, HACCEL table, MSG* message) {
    return win::TranslateAcceleratorW(Real(window), ToReal<win::HACCEL>(table),
                                      reinterpret_cast<win::MSG*>(message));
}
