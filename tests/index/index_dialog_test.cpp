// The "Choose Section" dialog on the offscreen platform, driven through the dialog test hook.
#include "index/choose_section.h"
#include "platform/bars/scroll_bar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "tests/support/accessible_part.h"
#include "tests/support/row_height.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <functional>
#include <vector>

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

TEST_F(IndexDialogTest, TheScrollBarScrollsWithoutClosing) {
    AppSettings.FrameHeight = 200; // a list of 150 pixels: the open book does not fit
    whileOpen = [](HWND dialog) {
        const int header = HeaderRowHeight(dialog);
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, header / 2));
        SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); // "Beraishis"
        SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); // "Noach"
        SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 3));
    };
    EXPECT_EQ(Choose(7), 2);
}

// Every article can be chosen without a mouse: the keys move the focus line from the current
// article, open and close books, and Enter chooses the focused entry.
TEST_F(IndexDialogTest, KeysMoveTheFocusAndEnterChoosesIt) {
    const struct {
        WORD current;
        std::vector<WPARAM> keys; // Enter is sent after them
        WORD chosen;
    } cases[] = {
        {2, {VK_DOWN}, 3},                                        // Noach to Lech-Lecha
        {1, {VK_HOME, VK_DOWN, VK_DOWN}, 2},                      // the book's header, then down
        {7, {}, 7},                                               // the current article
        {7, {VK_LEFT, VK_RETURN, VK_DOWN}, 1},                    // Enter opens the focused book
        {7, {VK_LEFT, VK_RIGHT, VK_DOWN, VK_DOWN}, 2},            // so does Right
        {7, {VK_LEFT, VK_OEM_PLUS, VK_DOWN}, 1},                  // and plus
        {7, {VK_LEFT, VK_ADD, VK_SUBTRACT, VK_DOWN, VK_DOWN}, 0}, // closed again: to Leviticus
        {7, {'V'}, 8},                                            // the next entry with that letter
        {7, {VK_END, VK_RETURN, VK_DOWN}, 60},                    // the Holiday book
        {60, {VK_PRIOR}, 0},                                      // a page up: the first book
    };
    for (const auto& c : cases) {
        whileOpen = [&c](HWND dialog) {
            for (WPARAM key : c.keys) {
                SendMessageW(dialog, WM_KEYDOWN, key, 1);
            }
            SendMessageW(dialog, WM_KEYDOWN, VK_RETURN, 1);
            if (c.chosen == 0) {
                SendMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1); // the focus is on a book
            }
        };
        EXPECT_EQ(Choose(c.current), c.chosen) << c.current << " then " << c.keys.size();
    }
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

// A screen reader finds the list as a list of the entries it shows (the six books, and the
// current article and the next one, revealed under theirs), each where it is drawn, the books
// as groups that open, the focus line as the selected entry; activating an entry chooses it.
TEST_F(IndexDialogTest, ScreenReadersSeeTheListAndItsEntries) {
    whileOpen = [](HWND dialog) {
        QAccessibleInterface* list = AccessiblePart(dialog, QAccessible::List);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetForWindow(dialog))->role(),
                  QAccessible::Dialog);
        ASSERT_EQ(list->childCount(), 8);
        QAccessibleInterface* genesis = list->child(0);
        QAccessibleInterface* current = list->child(1);
        EXPECT_EQ(genesis->text(QAccessible::Name), QStringLiteral("Beraishis - Genesis"));
        EXPECT_EQ(current->text(QAccessible::Name), QStringLiteral("Vayeitzei"));
        EXPECT_EQ(list->child(7)->text(QAccessible::Name), QStringLiteral("Holiday"));

        EXPECT_TRUE(genesis->state().expandable && genesis->state().collapsed);
        EXPECT_FALSE(genesis->state().selected);
        EXPECT_FALSE(current->state().expandable);
        EXPECT_TRUE(current->state().selected) << "the focus line";
        EXPECT_FALSE(genesis->rect().isEmpty());
        EXPECT_EQ(current->rect().top(), genesis->rect().bottom() + 1);
        EXPECT_EQ(list->childAt(current->rect().center().x(), current->rect().center().y()),
                  current);

        QAccessibleActionInterface* book = genesis->actionInterface();
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->actionNames(), QStringList{QStringLiteral("activate")});
        book->doAction(QStringLiteral("activate")); // opens the book and stays
        EXPECT_TRUE(list->child(0)->state().expanded);
        EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Beraishis"));
        list->child(2)->actionInterface()->doAction(QStringLiteral("activate"));
    };
    EXPECT_EQ(Choose(7), 2) << "Noach, activated";
}

} // namespace
