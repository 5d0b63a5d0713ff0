// The "Choose Section" dialog on the offscreen platform, driven through the dialog test hook.
#include "index/choose_section.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/scroll_bar.h"
#include "platform/surface.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "state/app_settings.h"
#include "tests/support/accessible_part.h"
#include "tests/support/row_height.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <functional>

namespace {

std::function<void(HWND)> whileOpen;

void RunWhileOpen(HWND dialog, WORD templateId, void*) {
    EXPECT_EQ(templateId, IndexDialogTemplate);
    whileOpen(dialog);
}

LRESULT PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// The books' headers are a 20-pixel bold cell.
int HeaderRowHeight(HWND dialog) {
    return RowHeight(dialog, 20, FW_BOLD);
}

class IndexDialogTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = PlainWindow;
        windowClass.lpszClassName = u"IndexDialogOwner";
        RegisterClassW(&windowClass);
    }
    void SetUp() override {
        owner = CreateWindowExW(0, u"IndexDialogOwner", u"Owner", 0, 40, 30, 800, 600, nullptr,
                                nullptr, nullptr, nullptr);
        AppSettings.FrameWidth = 800;
        AppSettings.FrameHeight = 600;
        SetDialogTestHook(RunWhileOpen, nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        DestroyWindow(owner);
        EXPECT_EQ(LiveFontCount(), fontsBefore);
    }
    WORD Choose(WORD current) { return ChooseSection(nullptr, owner, current, FontChoice{}); }

    int fontsBefore = LiveFontCount();
    HWND owner = nullptr;
};

TEST_F(IndexDialogTest, EnterKeepsTheCurrentArticleEscapeAndCloseCancel) {
    const struct {
        const char* what;
        std::function<void(HWND)> act;
        WORD result;
    } cases[] = {
        {"Enter", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_RETURN, 1); }, 7},
        {"Escape", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_ESCAPE, 1); }, 0},
        {"close box", [](HWND d) { SendMessageW(d, WM_CLOSE, 0, 0); }, 0},
    };
    for (const auto& c : cases) {
        whileOpen = c.act;
        EXPECT_EQ(Choose(7), c.result) << c.what;
    }
}

TEST_F(IndexDialogTest, CoversTheMiddleThreeQuartersOfTheMainWindow) {
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    RECT placed{};
    whileOpen = [&placed](HWND dialog) {
        GetWindowRect(dialog, &placed);
        EndDialog(dialog, 0);
    };
    Choose(7);
    EXPECT_EQ(placed.left, ownerRect.left + 100);
    EXPECT_EQ(placed.top, ownerRect.top + 75);
    EXPECT_EQ(placed.right - placed.left, 600);
    EXPECT_EQ(placed.bottom - placed.top, 450);
}

TEST_F(IndexDialogTest, ClickingABookOpensItAndClickingAnEntryGoesThere) {
    whileOpen = [](HWND dialog) {
        const int header = HeaderRowHeight(dialog);
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, header / 2));
        EXPECT_TRUE(IsWindow(dialog)) << "a header only toggles";
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, header + 3));
    };
    EXPECT_EQ(Choose(7), 1) << "Beraishis, the first entry of the opened book";
}

TEST_F(IndexDialogTest, KeysAndTheScrollBarScrollWithoutClosing) {
    AppSettings.FrameHeight = 200; // a list of 150 pixels: the open book does not fit
    whileOpen = [](HWND dialog) {
        const int header = HeaderRowHeight(dialog);
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, header / 2));
        SendMessageW(dialog, WM_KEYDOWN, VK_NEXT, 1); // one line down: "Beraishis" at the top
        SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); // "Noach"
        EXPECT_EQ(SendMessageW(dialog, WM_KEYDOWN, VK_LEFT, 1), 1) << "not a key of the list";
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 3));
    };
    EXPECT_EQ(Choose(7), 2);
}

TEST_F(IndexDialogTest, BookmarksAreListedFirstAndPickedLikeAnyEntry) {
    WORD marks[] = {40, 0};
    AppSettings.Bookmarks = marks;
    AppSettings.BookmarkCount = 1;
    whileOpen = [](HWND dialog) {
        const int entry = RowHeight(dialog, 0, FW_NORMAL);
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, entry + 3));
    };
    EXPECT_EQ(Choose(7), 40) << "the bookmark below the Bookmarks header";
    AppSettings.Bookmarks = nullptr;
    AppSettings.BookmarkCount = 0;
}

// A screen reader finds the list as a list of the entries it shows: the six books, and the
// current article and the next one, revealed under theirs.
TEST_F(IndexDialogTest, ScreenReadersSeeTheListAndItsEntries) {
    whileOpen = [](HWND dialog) {
        QAccessibleInterface* list = AccessiblePart(dialog, QAccessible::List);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->childCount(), 8);
        EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Beraishis - Genesis"));
        EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Vayeitzei"));
        EXPECT_EQ(list->child(7)->text(QAccessible::Name), QStringLiteral("Holiday"));
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(Choose(7), 0);
}

} // namespace
