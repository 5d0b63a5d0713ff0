/*
 * Builds a tree of menu items from a resource, shows it as Qt menus, and lets Win32-style calls
 * change or query it by command id. Loading makes only the tree; filling the menu bar later
 * creates an action for each command and links it to its item. State is kept in the item, so it
 * can be set before or after that point, and queries read it there. A chosen action goes back to
 * the window as WM_COMMAND.
 */
#include "platform/menu.h"
#include "platform/qt/menu_object.h"
#include "platform/qt/ui_resources.h"
#include "platform/qt/window_object.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

std::unique_ptr<PlatformMenu> MenuFromResource(const std::vector<MenuResourceItem>& items) {
    auto menu = std::make_unique<PlatformMenu>();
    for (const MenuResourceItem& source : items) {
        PlatformMenuItem item;
        item.separator = source.kind == MenuResourceItem::Separator;
        item.id = source.id;
        item.label = source.label;
        item.hint = source.hint;
        if (source.kind == MenuResourceItem::Popup) {
            item.submenu = MenuFromResource(source.children);
        }
        menu->items.push_back(std::move(item));
    }
    return menu;
}

// Searches depth first in menu order, so the first of two equal ids wins. A popup is only searched
// through: its own id never matches.
PlatformMenuItem* FindItem(PlatformMenu* menu, UINT id) {
    for (PlatformMenuItem& item : menu->items) {
        if (item.submenu) {
            if (PlatformMenuItem* found = FindItem(item.submenu.get(), id)) {
                return found;
            }
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

bool RemoveItem(PlatformMenu* menu, UINT id) {
    for (auto item = menu->items.begin(); item != menu->items.end(); ++item) {
        if (item->submenu) {
            if (RemoveItem(item->submenu.get(), id)) {
                return true;
            }
        } else if (!item->separator && item->id == id) {
            // The action is null while the menu has not been shown, and deleting null does
            // nothing.
            delete item->action.data(); // out of the menu that shows it
            menu->items.erase(item);
            return true;
        }
    }
    return false;
}

void ShowState(PlatformMenuItem& item) {
    if (!item.action) {
        return;
    }
    const bool checked = (item.state & MFS_CHECKED) != 0;
    // Qt ignores setChecked(true) on an action that is not checkable, so this comes first. Once
    // checkable, an item stays so when its check is cleared.
    item.action->setCheckable(checked || item.action->isCheckable());
    item.action->setChecked(checked);
    item.action->setEnabled((item.state & MFS_GRAYED) == 0);
}

void FillMenu(HWND window, PlatformMenu* menu, QMenu* target) {
    for (PlatformMenuItem& item : menu->items) {
        if (item.separator) {
            target->addSeparator();
        } else if (item.submenu) {
            FillMenu(window, item.submenu.get(), target->addMenu(item.label));
        } else {
            item.action = target->addAction(item.label);
            // The hint is shown flush right and read to a screen reader as the item's shortcut.
            // The keys themselves belong to the accelerator table: the shortcut only works inside
            // the open menu.
            item.action->setShortcut(QKeySequence(item.hint, QKeySequence::PortableText));
            item.action->setShortcutContext(Qt::WidgetShortcut);
            // The handler gets a copy of the id, not a reference to the item, because erasing from
            // the vector moves or destroys items.
            const WORD id = item.id;
            QObject::connect(item.action, &QAction::triggered, item.action, [window, id] {
                if (!window->destroyed) {
                    DeliverInput(window, WM_COMMAND, MAKEWPARAM(id, 0), 0, Qt::NoModifier);
                }
            });
            // Applies state that was set before the action existed.
            ShowState(item);
        }
    }
}

} // namespace

// The caller owns the returned tree; null means the resource did not parse.
HMENU LoadMenuResource(WORD id) {
    std::vector<MenuResourceItem> items;
    if (!ParseMenuResource(ReadUiResource(QStringLiteral("menu_%1.txt").arg(id)), &items)) {
        return nullptr;
    }
    return MenuFromResource(items).release();
}

void FillMenuBar(HWND window, HMENU menu, QMenuBar* bar) {
    for (PlatformMenuItem& item : menu->items) {
        // Top-level entries without a submenu are not shown on the bar.
        if (item.submenu) {
            FillMenu(window, item.submenu.get(), bar->addMenu(item.label));
        }
    }
}

HMENU GetMenu(HWND window) {
    return window && !window->remote ? window->menu : nullptr;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    // Items are found by command id only; a request by position fails.
    if (!menu || !info || byPosition) {
        return FALSE;
    }
    PlatformMenuItem* found = FindItem(menu, item);
    if (!found) {
        return FALSE;
    }
    if (info->fMask & MIIM_STATE) {
        found->state = info->fState;
        ShowState(*found);
    }
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return menu && flags == MF_BYCOMMAND && RemoveItem(menu, item);
}

UINT GetMenuState(HMENU menu, UINT item, UINT) {
    PlatformMenuItem* found = menu ? FindItem(menu, item) : nullptr;
    // A missing item gives all bits set, which also looks checked and grayed, so callers must
    // compare with this value before testing bits. A plain enabled item gives 0.
    return found ? (found->state & (MFS_CHECKED | MFS_GRAYED)) : 0xFFFFFFFFu;
}
