/*
 * Gives window code the Win32 calls for swapping a window's procedure and for changing its title,
 * place and cursor. Each call works on the window object behind the handle or on its Qt widget.
 * Cursor choice runs through two file-wide variables: AskWindowForCursor names a widget, sends
 * WM_SETCURSOR, and a SetCursor made while that is answered shapes the widget.
 */
#include "platform/windows/window_subclass.h"
#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/window_cursor.h"
#include "platform/qt/windows/window_object.h"
#include "platform/system/resources.h"

#include <QCursor>

#include <algorithm>

namespace {

HCURSOR currentCursor = nullptr;
QWidget* cursorTarget = nullptr; // the widget whose WM_SETCURSOR is being answered

// The handle itself is compared with the IDC_HAND number, so any other cursor, null included,
// shows as an arrow.
Qt::CursorShape ShapeOf(HCURSOR cursor) {
    return cursor == reinterpret_cast<HCURSOR>(const_cast<WCHAR*>(IDC_HAND))
               ? Qt::PointingHandCursor
               : Qt::ArrowCursor;
}

} // namespace

LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value) {
    if (!IsWindow(window) || index != GWL_WNDPROC || value == 0) {
        return 0;
    }
    // Handed back so that a replacement procedure can pass messages on through CallWindowProcW.
    auto previous = reinterpret_cast<LONG_PTR>(window->procedure);
    window->procedure = reinterpret_cast<WNDPROC>(value);
    return previous;
}

LONG_PTR GetWindowLongW(HWND window, int index) {
    if (!IsWindow(window) || index != GWL_WNDPROC) {
        return 0;
    }
    return reinterpret_cast<LONG_PTR>(window->procedure);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

int GetWindowTextW(HWND window, WCHAR* text, int capacity) {
    if (!text || capacity <= 0) {
        return 0;
    }
    int count = 0;
    if (IsWindow(window)) {
        // One place is kept for the terminator: a six-character title with capacity 5 gives four
        // characters and returns 4.
        count = std::min(static_cast<int>(window->title.size()), capacity - 1);
        std::copy_n(window->title.data(), count, text);
    }
    text[count] = 0;
    return count;
}

int GetDlgItemTextW(HWND dialog, int id, WCHAR* text, int capacity) {
    return GetWindowTextW(GetDlgItem(dialog, id), text, capacity);
}

BOOL SetWindowTextW(HWND window, const WCHAR* text) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    window->title = text ? std::u16string(text) : std::u16string();
    // The title is stored first, so the pointer sent stays good only until the title changes
    // again.
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(window->title.c_str()));
    return TRUE;
}

BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR* text) {
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    if (!IsWindow(window) || !window->widget) {
        return FALSE;
    }
    QWidget* widget = window->widget;
    if (!(flags & SWP_NOMOVE)) {
        widget->move(x, y);
    }
    if (!(flags & SWP_NOSIZE)) {
        // A negative size becomes 0.
        widget->resize(std::max(0, width), std::max(0, height));
    }
    if (flags & SWP_SHOWWINDOW) {
        widget->show();
    }
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = currentCursor;
    currentCursor = cursor;
    if (cursorTarget) {
        cursorTarget->setCursor(ShapeOf(cursor));
    }
    return previous;
}

void AskWindowForCursor(HWND window, QWidget* widget) {
    cursorTarget = widget;
    LRESULT kept = SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), 0);
    // From here on SetCursor only records the handle and leaves this widget alone.
    cursorTarget = nullptr;
    if (!kept) {
        widget->setCursor(Qt::ArrowCursor);
    }
}
