// The Search dialog through the dialog test hook: what it shows, what Enter stores and searches,
// and that Escape changes nothing.
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window_subclass.h"
#include "search_fixture.h"
#include "shell/search.h"
#include "view/search.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

constexpr int SearchBox = 1013;
constexpr int MatchCaseBox = 1014;

std::function<void(HWND)> whileOpen;

QLineEdit* EditOf(HWND dialog) {
    return qobject_cast<QLineEdit*>(WidgetForWindow(GetDlgItem(dialog, SearchBox)));
}

void Press(HWND dialog, WPARAM key) {
    SendMessageW(dialog, WM_KEYDOWN, key, 1);
}

class SearchDialog : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        SetDialogTestHook(
            [](HWND dialog, WORD id, void*) {
                EXPECT_EQ(id, 115);
                whileOpen(dialog);
            },
            nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        whileOpen = nullptr;
        SearchTest::TearDown();
    }
    void Open(std::function<void(HWND)> act) {
        whileOpen = std::move(act);
        OpenSearchDialog(window);
    }
};

TEST_F(SearchDialog, OpensWithTheStoredTextAndMatchCaseAndTakesAtMost33Characters) {
    Show(1);
    SetSearch("Genesis", true);
    Open([](HWND dialog) {
        QLineEdit* edit = EditOf(dialog);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("Genesis"));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Genesis")) << "typing replaces it";
        EXPECT_EQ(SendDlgItemMessageW(dialog, MatchCaseBox, BM_GETCHECK, 0, 0), BST_CHECKED);
        edit->clear();
        QTest::keyClicks(edit, QString(34, QLatin1Char('x')));
        EXPECT_EQ(edit->text().size(), 33) << "no 34th character";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
                  QStringLiteral("Search"))
            << "named by the label above it";
        Press(dialog, VK_ESCAPE);
    });
}

// The template asks for no centring, so the dialog stands at the top left of the main window's
// client area, below its menu bar, wherever the main window is.
TEST_F(SearchDialog, OpensAtTheTopLeftOfTheOwnersClientArea) {
    Show(1);
    MoveWindow(window, 130, 90, 640, 480, TRUE);
    const QPoint clientOrigin = window->client->mapToGlobal(QPoint(0, 0));
    Open([clientOrigin](HWND dialog) {
        EXPECT_EQ(WidgetForWindow(dialog)->frameGeometry().topLeft(), clientOrigin);
        Press(dialog, VK_ESCAPE);
    });
}

TEST_F(SearchDialog, EnterOnAnEmptyBoxStoresItAndSearchesNothing) {
    Show(1);
    SetSearch("Genesis");
    Open([](HWND dialog) {
        EditOf(dialog)->clear();
        SendDlgItemMessageW(dialog, MatchCaseBox, BM_SETCHECK, BST_CHECKED, 0);
        Press(dialog, VK_RETURN);
    });
    EXPECT_STREQ(AppSettings.SearchString, "");
    EXPECT_TRUE(AppSettings.Flags & MatchCase) << "stored though nothing was searched";
    EXPECT_EQ(view->HighlightStart, 0);
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(SearchDialog, EscapeKeepsTheOldTextAndMatchCase) {
    Show(1);
    SetSearch("Genesis");
    Open([](HWND dialog) {
        EditOf(dialog)->setText(QStringLiteral("Exodus"));
        SendDlgItemMessageW(dialog, MatchCaseBox, BM_SETCHECK, BST_CHECKED, 0);
        Press(dialog, VK_ESCAPE);
    });
    EXPECT_STREQ(AppSettings.SearchString, "Genesis");
    EXPECT_FALSE(AppSettings.Flags & MatchCase);
    EXPECT_EQ(view->HighlightStart, 0);
}

TEST_F(SearchDialog, EnterWithAMatchSearchesAndCloses) {
    Show(1);
    Open([](HWND dialog) {
        QTest::keyClicks(EditOf(dialog), QStringLiteral("noach"));
        Press(dialog, VK_RETURN);
    });
    EXPECT_STREQ(AppSettings.SearchString, "noach");
    EXPECT_NE(view->HighlightStart, 0);
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(SearchDialog, WithoutAMatchTheDialogStaysOpenWithItsTextSelected) {
    Show(1);
    Open([](HWND dialog) {
        // U+00E9 is kept as the byte 0xE9, which no article holds.
        EditOf(dialog)->setText(QStringLiteral("caf\u00e9"));
        Press(dialog, VK_RETURN);
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].owner, dialog) << "the box belongs to the dialog";
        EXPECT_EQ(EditOf(dialog)->selectedText(), QStringLiteral("caf\u00e9"));
        EXPECT_TRUE(IsWindow(dialog));

        // A character beyond Latin-1 is in no article, whatever its low byte (U+0100 would cut
        // the text to "a", U+0147 would be a G): the text is refused with a message, stays in
        // the box, and is not stored.
        for (const QString& text : {QStringLiteral("a\u0100b"), QStringLiteral("\u0147enesis")}) {
            shownBoxes.clear();
            EditOf(dialog)->setText(text);
            Press(dialog, VK_RETURN);
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(std::u16string(shownBoxes[0].text), SearchTextRefused);
            EXPECT_EQ(shownBoxes[0].owner, dialog);
            EXPECT_EQ(EditOf(dialog)->selectedText(), text);
            EXPECT_TRUE(IsWindow(dialog));
        }
        Press(dialog, VK_ESCAPE);
    });
    EXPECT_STREQ(AppSettings.SearchString, "caf\xe9");
    EXPECT_EQ(view->HighlightStart, 0);
}

} // namespace
