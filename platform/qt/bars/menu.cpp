#include "platform/bars/menu.h"
#include "platform/qt/bars/menu_object.h"
#include "platform/qt/bars/ui_resources.h"
#include "platform/qt/windows/window_object.h"

#include <QAction>
#include <QActionGroup>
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
    // An item the program checks and unchecks is a checkable one to a screen reader, also while
    // unchecked; Windows has no such distinction.
    const bool checked = (item.state & MFS_CHECKED) != 0;
    item.action->setCheckable(checked || item.radio || item.checkable);
    item.action->setChecked(checked);
    item.action->setEnabled((item.state & MFS_GRAYED) == 0);
}

// Radio items next to each other share one exclusive group, which gives them their radio marks
// and tells a screen reader they are one choice.
void GroupRadioItems(PlatformMenu* menu) {
    QActionGroup* group = nullptr;
    for (PlatformMenuItem& item : menu->items) {
        if (!item.radio || !item.action) {
            group = nullptr;
            continue;
        }
        if (!group) {
            group = item.action->actionGroup();
        }
        if (!group) {
            group = new QActionGroup(item.action->parent());
            group->setExclusive(true);
        }
        if (item.action->actionGroup() != group) {
            group->addAction(item.action);
        }
    }
}

// The menu or submenu that holds the item found by identifier.
PlatformMenu* MenuHolding(PlatformMenu* menu, UINT id) {
    for (PlatformMenuItem& item : menu->items) {
        if (item.submenu) {
            if (PlatformMenu* found = MenuHolding(item.submenu.get(), id)) {
                return found;
            }
        } else if (!item.separator && item.id == id) {
            return menu;
        }
    }
    return nullptr;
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
            const WORD id = item.id;
            QObject::connect(item.action, &QAction::triggered, item.action, [window, id] {
                if (!window->destroyed) {
                    DeliverInput(window, WM_COMMAND, MAKEWPARAM(id, 0), 0, Qt::NoModifier);
                }
            });
            ShowState(item);
        }
    }
    GroupRadioItems(menu);
}

} // namespace

HMENU LoadMenuResource(WORD id) {
    std::vector<MenuResourceItem> items;
    if (!ParseMenuResource(ReadUiResource(QStringLiteral("menu_%1.txt").arg(id)), &items)) {
        return nullptr;
    }
    return MenuFromResource(items).release();
}

// Only the bar's titles are made at the start: a drop-down gets its items, and its hints are read
// as key sequences, just before it is first shown. Until then the items' states live in the menu
// alone, and the actions take them when they are made.
void FillMenuBar(HWND window, HMENU menu, QMenuBar* bar) {
    for (PlatformMenuItem& item : menu->items) {
        if (item.submenu) {
            QMenu* dropDown = bar->addMenu(item.label);
            PlatformMenu* source = item.submenu.get();
            QObject::connect(
                dropDown, &QMenu::aboutToShow, dropDown,
                [window, source, dropDown] { FillMenu(window, source, dropDown); },
                Qt::SingleShotConnection);
        }
    }
}

HMENU GetMenu(HWND window) {
    return window && !window->remote ? window->menu : nullptr;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    if (!menu || !info || byPosition) {
        return FALSE;
    }
    PlatformMenuItem* found = FindItem(menu, item);
    if (!found) {
        return FALSE;
    }
    if (info->fMask & MIIM_STATE) {
        found->state = info->fState;
        found->checkable = true;
        ShowState(*found);
    }
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return menu && flags == MF_BYCOMMAND && RemoveItem(menu, item);
}

// As the system does, the items are those of the menu that holds `check`, by identifier.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT) {
    PlatformMenu* holder = menu ? MenuHolding(menu, check) : nullptr;
    if (!holder) {
        return FALSE;
    }
    for (PlatformMenuItem& item : holder->items) {
        if (!item.separator && !item.submenu && item.id >= first && item.id <= last) {
            item.radio = true;
            item.state = item.id == check ? MFS_CHECKED : MFS_UNCHECKED;
        }
    }
    GroupRadioItems(holder);
    for (PlatformMenuItem& item : holder->items) {
        if (item.radio) {
            ShowState(item);
        }
    }
    return TRUE;
}

UINT GetMenuState(HMENU menu, UINT item, UINT) {
    PlatformMenuItem* found = menu ? FindItem(menu, item) : nullptr;
    return found ? (found->state & (MFS_CHECKED | MFS_GRAYED)) : 0xFFFFFFFFu;
}
