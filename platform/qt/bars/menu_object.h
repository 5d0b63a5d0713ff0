// Inside the platform layer only: what stands behind a menu handle.
#pragma once

#include "platform/system/types.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenuBar;

struct PlatformMenu;

struct PlatformMenuItem {
    bool separator = false;
    WORD id = 0;
    QString label; // with its "&" access letter
    QString hint;
    UINT state = 0;
    bool radio = false;     // one of a group of choices, shown with a radio mark
    bool checkable = false; // the program has set its check state, checked or not
    std::unique_ptr<PlatformMenu> submenu;
    QPointer<QAction> action;
};

struct PlatformMenu {
    std::vector<PlatformMenuItem> items;
};

HMENU LoadMenuResource(WORD id); // none when the resource is missing or unreadable
// Makes the bar's pop-ups and items; choosing an item sends WM_COMMAND to the window.
void FillMenuBar(HWND window, HMENU menu, QMenuBar* bar);
