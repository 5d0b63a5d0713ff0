/*
 * Moves Qt's keyboard focus to a window's widget, then sends that window WM_SETFOCUS with the
 * window that had the focus before.
 */
#include "platform/windows/window_focus.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>

HWND SetFocus(HWND window) {
    QWidget* widget = WidgetForWindow(window);
    if (!widget) {
        return nullptr;
    }
    HWND previous = WindowForWidget(QApplication::focusWidget());
    widget->setFocus(Qt::OtherFocusReason);
    SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}
