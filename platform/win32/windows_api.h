// Inside the win32 backend only: the system's own declarations, kept in a namespace of their own
// so that they stand beside the platform layer's (same names, our own types) in one file. The
// system's constants are macros that would rewrite our declarations of the same names, so every
// platform header comes first, here.
#pragma once

#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/accessible_client.h"
#include "platform/bars/accelerators.h"
#include "platform/bars/menu.h"
#include "platform/bars/scroll_bar.h"
#include "platform/bars/toolbar.h"
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/edit_control.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/font_enumeration.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"
#include "platform/drawing/test_records.h"
#include "platform/drawing/test_surface.h"
#include "platform/drawing/text_placement.h"
#include "platform/printing/paper_sizes.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_blocks.h"
#include "platform/settings/registry.h"
#include "platform/speech/speech_backend.h"
#include "platform/speech/speech_voice.h"
#include "platform/system/allocation.h"
#include "platform/system/clipboard.h"
#include "platform/system/global_memory.h"
#include "platform/system/local_time.h"
#include "platform/system/monitor.h"
#include "platform/system/program_entry.h"
#include "platform/system/resource_table.h"
#include "platform/system/resources.h"
#include "platform/system/shell_execute.h"
#include "platform/system/system_info.h"
#include "platform/system/types.h"
#include "platform/system/whole_file.h"
#include "platform/windows/first_paint.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "platform/windows/window_focus.h"
#include "platform/windows/window_subclass.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <excpt.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#define WIN32_LEAN_AND_MEAN
namespace win {
#include <windows.h>

#include <cderr.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
} // namespace win

// The system's helper macros name its own types, which live in the namespace; ours are the
// functions and constants of the same names in platform/system/types.h and the headers beside it.
#undef MAKEINTRESOURCEW
#undef IS_INTRESOURCE
#undef RGB
#undef LOWORD
#undef HIWORD
#undef MAKELPARAM
#undef MAKEWPARAM
#undef HKEY_CURRENT_USER
#undef IDC_ARROW
#undef IDC_HAND
#undef RT_RCDATA
#undef near
#undef far

static_assert(sizeof(win::WCHAR) == sizeof(WCHAR), "text crosses the boundary as it is");
static_assert(sizeof(win::WPARAM) == sizeof(WPARAM) && sizeof(win::LPARAM) == sizeof(LPARAM));
static_assert(sizeof(win::LRESULT) == sizeof(LRESULT) && sizeof(win::DWORD) == sizeof(DWORD));
static_assert(sizeof(win::LONG) == sizeof(LONG) && sizeof(win::RECT) == sizeof(RECT));
static_assert(sizeof(win::POINT) == sizeof(POINT) && sizeof(win::SIZE) == sizeof(SIZE));

// Our handles are the system's handle values under types of our own.
template <typename Real, typename Ours> Real ToReal(Ours handle) {
    return reinterpret_cast<Real>(handle);
}
template <typename Ours, typename Real> Ours FromReal(Real handle) {
    return reinterpret_cast<Ours>(handle);
}

inline win::HWND Real(HWND window) {
    return ToReal<win::HWND>(window);
}
inline HWND Ours(win::HWND window) {
    return FromReal<HWND>(window);
}
inline win::HDC Real(HDC surface) {
    return ToReal<win::HDC>(surface);
}
inline win::HGDIOBJ Real(HGDIOBJ object) {
    return ToReal<win::HGDIOBJ>(object);
}
inline win::HINSTANCE Real(HINSTANCE instance) {
    return ToReal<win::HINSTANCE>(instance);
}
inline win::HMENU Real(HMENU menu) {
    return ToReal<win::HMENU>(menu);
}
inline win::HKEY Real(HKEY key) {
    return ToReal<win::HKEY>(key);
}

inline const win::WCHAR* Real(const WCHAR* text) {
    return reinterpret_cast<const win::WCHAR*>(text);
}
inline win::WCHAR* Real(WCHAR* text) {
    return reinterpret_cast<win::WCHAR*>(text);
}
inline const WCHAR* Ours(const win::WCHAR* text) {
    return reinterpret_cast<const WCHAR*>(text);
}

inline win::RECT* Real(RECT* rect) {
    return reinterpret_cast<win::RECT*>(rect);
}
inline const win::RECT* Real(const RECT* rect) {
    return reinterpret_cast<const win::RECT*>(rect);
}
