// The items of a window's drop-down menus, as they are once a menu has been opened: a drop-down is
// filled just before it is first shown.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

inline QList<QAction*> OpenedMenuItems(QMenu* menu) {
    emit menu->aboutToShow();
    return menu->actions();
}

// The drop-downs of the frame's menu bar, each filled as if opened.
inline QList<QMenu*> OpenedMenus(QWidget* frame) {
    QList<QMenu*> menus;
    for (QAction* title : frame->findChild<QMenuBar*>()->actions()) {
        OpenedMenuItems(title->menu());
        menus.append(title->menu());
    }
    return menus;
}
