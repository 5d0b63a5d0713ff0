/*
 * Loads icons and cursors through the system, converting the instance, the name and the returned
 * handle.
 */
#include "platform/system/resources.h"
#include "platform/win32/windows_api.h"

HICON LoadIconW(HINSTANCE instance, const WCHAR* name) {
    return FromReal<HICON>(win::LoadIconW(Real(instance), Real(name)));
}

HCURSOR LoadCursorW(HINSTANCE instance, const WCHAR* name) {
    return FromReal<HCURSOR>(win::LoadCursorW(Real(instance), Real(name)));
}
