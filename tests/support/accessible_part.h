// What a screen reader finds in a window of the program.
#pragma once

#include "platform/qt/windows/window_lookup.h"

#include <QAccessible>
#include <QWidget>

// The accessible interface of the first widget inside `window` that has `role`, or none.
inline QAccessibleInterface* AccessiblePart(HWND window, QAccessible::Role role) {
    for (QWidget* child : WidgetForWindow(window)->findChildren<QWidget*>()) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(child);
        if (found && found->role() == role) {
            return found;
        }
    }
    return nullptr;
}
