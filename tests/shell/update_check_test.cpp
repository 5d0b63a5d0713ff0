// A build that leaves out Check For Updates: the item goes from the File menu, its neighbours
// stay, and the command, should it still arrive, opens nothing.
#include "main_window_fixture.h"
#include "platform/bars/menu.h"
#include "platform/system/shell_execute.h"
#include "shell/commands.h"
#include "tests/support/menu_items.h"

#include <QAction>
#include <QMenuBar>

namespace {

using UpdateCheck = MainWindowTest;

// Counts the attempts to open a page. It is global because the hook captures nothing.
int opened = 0;

// Gathers the item texts of all the opened menus, access key marks included.
QStringList MenuTexts(HWND window) {
    QStringList texts;
    for (QMenu* menu : OpenedMenus(WidgetForWindow(window))) {
        for (QAction* item : menu->actions()) {
            texts.append(item->text());
        }
    }
    return texts;
}

TEST_F(UpdateCheck, LeftOutItIsGoneFromTheMenuAndItsCommandOpensNothing) {
    OpenMainWindow();
    opened = 0;
    SetShellOpenTestHook([](const WCHAR*) -> BOOL {
        ++opened;
        return TRUE;
    });
    // The command is sent once while the item is still offered. This proves that the hook counts,
    // so the unchanged count at the end means something.
    DispatchCommand(window, CommandCheckForUpdates);
    EXPECT_EQ(opened, 1) << "offered, it opens the update page";
    ASSERT_TRUE(MenuTexts(window).contains(QStringLiteral("Check For &Updates")));

    LeaveOutUpdateCheck(window);
    HMENU menu = GetMenu(window);
    // GetMenuState gives 0xFFFFFFFF for a command the menu does not have, so the neighbours must
    // give anything else.
    EXPECT_EQ(GetMenuState(menu, CommandCheckForUpdates, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_NE(GetMenuState(menu, CommandAbout, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_NE(GetMenuState(menu, CommandChooseArticle, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_FALSE(MenuTexts(window).contains(QStringLiteral("Check For &Updates")));
    DispatchCommand(window, CommandCheckForUpdates);
    // Still 1 from the first dispatch: the second one opened nothing.
    EXPECT_EQ(opened, 1);
    SetShellOpenTestHook(nullptr);
}

} // namespace
