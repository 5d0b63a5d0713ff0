// Inside the win32 backend only: the system's own declarations, kept in a namespace of their own
// so that they stand beside the platform layer's (same names, our own types) in one file. The
// system's constants are macros that would rewrite our declarations of the same names, so every
// platform header comes first, here.
#pragma once

#include "platform/accelerators.h"
#include "platform/accessibility.h"
#include "platform/accessible_client.h"
#include "platform/allocation.h"
#include "platform/bitmap.h"
#include "platform/button_control.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/file_dialog.h"
#include "platform/first_paint.h"
#include "platform/font_enumeration.h"
#include "platform/global_memory.h"
#include "platform/list_box.h"
#include "platform/local_time.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/monitor.h"
#include "platform/paper_sizes.h"
#include "platform/printer.h"
#include "platform/printer_blocks.h"
#include "platform/program_entry.h"
#include "platform/registry.h"
#include "platform/resource_table.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "platform/shell_execute.h"
#include "platform/speech_backend.h"
#include "platform/speech_voice.h"
#include "platform/surface.h"
#include "platform/surface_backend.h"
#include "platform/system_info.h"
#include "platform/test_records.h"
#include "platform/test_surface.h"
#include "platform/text_placement.h"
#include "platform/toolbar.h"
#include "platform/types.h"
#include "platform/virtual_keys.h"
#include "platform/whole_file.h"
#include "platform/window.h"
#include "platform/window_focus.h"
#include "platform/window_subclass.h"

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
// functions and constants of the same names in platform/types.h and the headers beside it.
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
