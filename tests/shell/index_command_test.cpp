// Commands 107 and 119 open the index dialog over the main window and go where it says.
#include "main_window_fixture.h"
#include "platform/dialogs/dialog.h"
#include "platform/windows/virtual_keys.h"
#include "shell/commands.h"
#include "tests/support/row_height.h"

#include <functional>

namespace {

using IndexCommand = MainWindowTest;

// What the next dialog is to be put through. It lives outside the test because the hook lambda
// captures nothing, and it must be set before a dialog opens, since calling an empty function
// throws.
std::function<void(HWND)> whileOpen;

void ClickSecondRevealedEntry(HWND dialog) {
    // Passes one bold row and one plain row, then goes 3 pixels into the row after them.
    const int y = RowHeight(dialog, 20, FW_BOLD) + RowHeight(dialog, 0, FW_NORMAL) + 3;
    SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, y));
}

TEST_F(IndexCommand, GoesToTheChosenArticleAndStaysOnEnterOrEscape) {
    SetDialogTestHook([](HWND dialog, WORD, void*) { whileOpen(dialog); }, nullptr);
    OpenMainWindow();
    const struct {
        WORD command;
        const char* what;
        std::function<void(HWND)> act;
        WORD lesson;
        bool pinned;
    } cases[] = {
        {CommandIndex, "Enter", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_RETURN, 1); }, 11,
         false},
        {CommandChooseArticle, "Escape", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_ESCAPE, 1); },
         11, false},
        // Article 11 is revealed under its book together with the next one, 12.
        {CommandIndex, "a click on Vayechi", ClickSecondRevealedEntry, 12, true},
        {CommandChooseArticle, "a click on Vayechi", ClickSecondRevealedEntry, 12, true},
    };
    for (const auto& c : cases) {
        // Set back for each case, or the 12 and the pin left by a click would carry over into the
        // next one.
        AppSettings.Lesson = 11;
        AppSettings.Flags &= ~PinnedArticle;
        whileOpen = c.act;
        EXPECT_EQ(Send(WM_COMMAND, c.command), 0) << c.what;
        EXPECT_EQ(AppSettings.Lesson, c.lesson) << c.command << " " << c.what;
        EXPECT_EQ((AppSettings.Flags & PinnedArticle) != 0, c.pinned) << c.command << " " << c.what;
    }
    // Removes the hook, so that dialogs opened by later tests are not acted on.
    SetDialogTestHook(nullptr, nullptr);
}

} // namespace
